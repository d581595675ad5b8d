// The count label lblMarblesLeft: a label whose text is the count, drawn in the disabled style.
// While its look is the one the start-up drew the counts for (count_pictures.h), it shows their
// pictures, so that the window's thread loads no font for its first frame; else it draws its text.
#pragma once

#include <future>
#include <optional>

#include <QLabel>

#include "main_window/count_pictures.h"

class CountLabel : public QLabel {
 public:
  explicit CountLabel(QWidget* parent);

  // The counts being drawn off the window's thread: the next label to paint takes them, waiting
  // for them if need be.
  static void ExpectPictures(std::shared_future<CountPictures> pictures);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CountLook Look() const;
  // The picture of the text for the label's look, or null.
  const QImage* Picture();

  std::optional<CountPictures> pictures_;
};
