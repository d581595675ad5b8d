// The main window's client area: the sky, the 66 cell images, the count label and the keyboard
// cursor's ring. It shows the game and turns the mouse into pointer events for the game's input.
#pragma once

#include <array>
#include <functional>

#include <QWidget>

#include "play/effects.h"
#include "play/pointer_input.h"
#include "rules/cell.h"

class CursorRing;
class Game;
class ImageWidget;
class QLabel;

class ClientArea : public QWidget {
 public:
  // handle runs after every mouse event with what the game asks of the desktop.
  ClientArea(Game& game, std::function<void(const Effects&)> handle, QWidget* parent);

  // Brings the images, the count label and the drag cursor in line with the game.
  void Render();

  bool Dragging() const { return input_.Dragging(); }
  const Game& game() const { return game_; }
  QLabel* countLabel() const { return countLabel_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void CreateImages();
  PointerEvent Translate(const QMouseEvent& event) const;

  Game& game_;
  std::function<void(const Effects&)> handle_;
  PointerInput input_;
  std::array<ImageWidget*, kHighestCell + 1> marbles_{};
  std::array<ImageWidget*, kHighestCell + 1> holes_{};
  QLabel* countLabel_ = nullptr;
  CursorRing* cursorRing_ = nullptr;
  bool dragCursorShown_ = false;
};
