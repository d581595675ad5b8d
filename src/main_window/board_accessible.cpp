#include "main_window/board_accessible.h"

#include <array>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "main_window/board_geometry.h"
#include "main_window/client_area.h"
#include "main_window/reader_places.h"
#include "main_window/window_texts.h"
#include "play/game.h"
#include "play/texts.h"

namespace {

// The marble a shown hint moves says where it jumps to; a hole of the goal says so last.
QString CellName(const Game& game, CellIndex cell) {
  std::string name = texts::CellPlace(cell) + texts::kNameSeparator;
  if (!game.board().HasMarble(cell)) {
    name += window_texts::kEmptyHole;
  } else {
    name += game.lifted() && game.lifted()->cell == cell ? window_texts::kLiftedMarble
                                                         : window_texts::kMarble;
    const std::optional<Hint>& hint = game.shownHint();
    if (hint && hint->move && hint->move->from == cell) {
      name += window_texts::HintTargetNote(hint->move->to);
    }
  }
  if (game.goal() && game.goal()->HasMarble(cell)) {
    name += window_texts::kGoalHoleNote;
  }
  return QString::fromStdString(name);
}

// One playable cell: no widget of its own, its name and state read from the game.
class CellAccessible : public QAccessibleInterface {
 public:
  CellAccessible(ClientArea* board, CellIndex cell) : board_(board), cell_(cell) {}

  CellIndex cell() const { return cell_; }

  bool isValid() const override { return !board_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return board_->window()->windowHandle(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(board_.data());
  }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? CellName(board_->game(), cell_) : QString();
  }
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
  QRect rect() const override {
    return ToReaderPixels(board_, {board_->mapToGlobal(CellImagePosition(cell_)),
                                   QSize(kCellImageSize, kCellImageSize)});
  }
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !board_->isVisible();
    state.focusable = true;
    state.focused = HasFocus();
    return state;
  }

  bool HasFocus() const {
    const Game& game = board_->game();
    return game.cursorShown() && game.cursor() == cell_ && board_->window()->isActiveWindow();
  }

 private:
  QPointer<ClientArea> board_;
  CellIndex cell_;
};

// The client area: its children are the 33 cells and the count label, nothing else.
class BoardAccessible : public QAccessibleWidget {
 public:
  explicit BoardAccessible(ClientArea* board)
      : QAccessibleWidget(board, QAccessible::Grouping, QString::fromUtf8(window_texts::kBoard)) {
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
      if (IsPlayable(cell)) {
        auto* interface = new CellAccessible(board, cell);
        cells_.push_back(interface);
        ids_.push_back(QAccessible::registerAccessibleInterface(interface));
        names_.push_back(interface->text(QAccessible::Name));
      }
    }
  }
  ~BoardAccessible() override {
    for (const QAccessible::Id id : ids_) {
      QAccessible::deleteAccessibleInterface(id);
    }
  }

  int childCount() const override { return static_cast<int>(cells_.size()) + 1; }
  QAccessibleInterface* child(int index) const override {
    if (index >= 0 && index < static_cast<int>(cells_.size())) {
      return cells_[static_cast<std::size_t>(index)];
    }
    return index == static_cast<int>(cells_.size())
               ? QAccessible::queryAccessibleInterface(Board()->countLabel())
               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int index = 0; index < childCount(); ++index) {
      if (this->child(index) == child) {
        return index;
      }
    }
    return -1;
  }
  QRect rect() const override { return ToReaderPixels(widget(), GlobalRect(widget())); }
  QAccessibleInterface* childAt(int x, int y) const override {
    const CellIndex cell =
        CellAtPoint(Board()->mapFromGlobal(FromReaderPixels(widget(), QPoint(x, y))));
    for (CellAccessible* interface : cells_) {
      if (interface->cell() == cell) {
        return interface;
      }
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    for (CellAccessible* interface : cells_) {
      if (interface->HasFocus()) {
        return interface;
      }
    }
    return nullptr;
  }

  // The cursor's cell has the focus again, or still: said even when it did not move.
  void AnnounceFocus() {
    lastFocus_ = nullptr;
    Announce();
  }

  // Names that changed, then the focus if it moved to another cell.
  void Announce() {
    for (std::size_t index = 0; index < cells_.size(); ++index) {
      const QString name = cells_[index]->text(QAccessible::Name);
      if (name != names_[index]) {
        names_[index] = name;
        QAccessibleEvent event(cells_[index], QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
      }
    }
    QAccessibleInterface* focus = focusChild();
    if (focus != nullptr && focus != lastFocus_) {
      QAccessibleEvent event(focus, QAccessible::Focus);
      QAccessible::updateAccessibility(&event);
    }
    lastFocus_ = focus;
  }

 private:
  ClientArea* Board() const { return static_cast<ClientArea*>(widget()); }

  std::vector<CellAccessible*> cells_;
  std::vector<QAccessible::Id> ids_;
  std::vector<QString> names_;
  QAccessibleInterface* lastFocus_ = nullptr;
};

// The board and its count label, read as the text it is.
QAccessibleInterface* BoardFactory(const QString& /*className*/, QObject* object) {
  if (auto* board = dynamic_cast<ClientArea*>(object)) {
    return new BoardAccessible(board);
  }
  if (auto* label = qobject_cast<QLabel*>(object)) {
    const auto* board = dynamic_cast<const ClientArea*>(label->parentWidget());
    if (board != nullptr && board->countLabel() == label) {
      return new ReaderPlacedWidget(label, QAccessible::StaticText);
    }
  }
  return nullptr;
}

BoardAccessible* BoardInterface(ClientArea* board) {
  if (!QAccessible::isActive()) {
    return nullptr;
  }
  return dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(board));
}

}  // namespace

void InstallBoardAccessibility() {
  QAccessible::installFactory(BoardFactory);
}

void AnnounceBoardChanges(ClientArea* board) {
  if (BoardAccessible* interface = BoardInterface(board)) {
    interface->Announce();
  }
}

void AnnounceBoardFocus(ClientArea* board) {
  if (BoardAccessible* interface = BoardInterface(board)) {
    interface->AnnounceFocus();
  }
}
