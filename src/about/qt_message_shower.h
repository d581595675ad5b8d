// Messages as Qt message boxes over a window.
#pragma once

#include "about/message_shower.h"

class QWidget;

class QtMessageShower final : public MessageShower {
 public:
  // The boxes are modal over parent, which Qt places them over.
  explicit QtMessageShower(QWidget* parent) : parent_(parent) {}

  void ShowMessage(const std::string& text, const std::string& title) override;

 private:
  QWidget* parent_;
};
