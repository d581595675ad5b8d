// The main window's client area: the sky, the 66 cell images, the marks of the goal's holes, the
// count label, the keyboard cursor's ring and the hint's mark. It shows the game and turns the
// mouse into the game's pointer commands.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QWidget>

#include "play/command.h"
#include "rules/cell.h"

class CursorRing;
class GoalMark;
class HintMark;
class Game;
class ImageWidget;
class QLabel;

class ClientArea : public QWidget {
 public:
  // play takes the command of every mouse event.
  ClientArea(const Game& game, std::function<void(const Command&)> play, QWidget* parent);

  // Brings the images, the count label and the drag cursor in line with the game; true when
  // anything of it changed, which a listening screen reader is then told.
  bool Render();

  const Game& game() const { return game_; }
  QLabel* countLabel() const { return countLabel_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // What the board shows; rendering compares it with what it showed last.
  struct View {
    std::array<bool, kHighestCell + 1> marbles{};
    CellIndex countCell = kNoCell;
    int count = 0;
    bool countShown = false;
    CellIndex cursor = kNoCell;
    bool cursorShown = false;
    CellIndex lifted = kNoCell;  // its cell shows a hole and is said to be lifted; none at kNoCell
    bool dragging = false;
    std::array<bool, kHighestCell + 1> goal{};  // the holes of the goal
    CellIndex hintTarget = kNoCell;             // the hole a shown hint's marble jumps to
    bool hintAroundCount = false;               // that hole shows the count
    friend bool operator==(const View&, const View&) = default;
  };
  View ViewOfGame() const;
  void CreateImages();
  void CreateGoalMarks();
  PointerEvent Translate(const QMouseEvent& event) const;

  const Game& game_;
  std::function<void(const Command&)> play_;
  std::array<ImageWidget*, kHighestCell + 1> marbles_{};
  QLabel* countLabel_ = nullptr;
  std::array<GoalMark*, kHighestCell + 1> goalMarks_{};  // none until a goal is first shown
  CursorRing* cursorRing_ = nullptr;
  HintMark* hintMark_ = nullptr;
  std::optional<View> shown_;
};
