// The main window's client area: the sky, the 66 cell images and the count label. It shows what
// the game holds and hands the mouse to the MouseRouter.
#pragma once

#include <array>
#include <functional>

#include <QWidget>

#include "main_window/mouse_router.h"
#include "rules/cell.h"

class ImageWidget;
class QLabel;
struct Game;

class ClientArea : public QWidget {
 public:
  // afterEvent runs after every mouse event has been handed to the game.
  ClientArea(Game& game, std::function<void()> afterEvent, QWidget* parent);

  // Brings the images and the count label in line with the game.
  void Render();

  bool Dragging() const { return router_.Dragging(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void CreateImages();
  MouseEvent Translate(const QMouseEvent& event) const;
  void AfterMouse();

  Game& game_;
  std::function<void()> afterEvent_;
  MouseRouter router_;
  std::array<ImageWidget*, kHighestCell + 1> marbles_{};
  std::array<ImageWidget*, kHighestCell + 1> holes_{};
  QLabel* countLabel_ = nullptr;
  bool dragCursorShown_ = false;
};
