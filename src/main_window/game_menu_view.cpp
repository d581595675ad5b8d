#include "main_window/game_menu_view.h"

#include <QGuiApplication>
#include <QMenu>

#include "main_window/menu_release_guard.h"
#include "main_window/window_texts.h"
#include "play/game.h"

GameMenuView::GameMenuView(const Game& game, std::function<void(const Command&)> play)
    : game_(game), play_(std::move(play)) {}

GameMenuView::~GameMenuView() {
  delete menu_;
}

void GameMenuView::Build() {
  menu_ = new QMenu(QString::fromUtf8(window_texts::kGameMenu));
  menu_->setObjectName(QStringLiteral("mnuGame"));
  releaseGuard_ = new MenuReleaseGuard(menu_);
  menu_->installEventFilter(releaseGuard_);
  std::size_t index = 0;
  for (const MenuRow& row : kGameMenuRows) {
    QAction* action = row.id ? menu_->addAction(QString()) : menu_->addSeparator();
    action->setObjectName(QString::fromLatin1(row.name));
    if (row.id) {
      const MenuEntryId id = *row.id;
      QObject::connect(action, &QAction::triggered, menu_, [this, id] { play_(id); });
    }
    actions_[index++] = action;
  }
}

void GameMenuView::Sync() {
  std::size_t index = 0;
  for (const MenuRow& row : kGameMenuRows) {
    QAction* action = actions_[index++];
    if (!row.id) {
      continue;
    }
    const EntryState state = StateOf(game_, *row.id);
    action->setText(QString::fromStdString(state.caption));
    action->setEnabled(state.enabled);
    // Only a checked entry carries a mark; an unchecked one shows none at all.
    action->setCheckable(state.checked);
    action->setChecked(state.checked);
  }
}

void GameMenuView::SyncIfOpen() {
  if (menu_ != nullptr && menu_->isVisible()) {
    Sync();
  }
}

void GameMenuView::Popup(const QPoint& globalPosition) {
  if (menu_ == nullptr) {
    Build();
  }
  Sync();
  // A press of the right button on the sky opens the menu: its release over an entry chooses, as
  // in any context menu. Any other button held began something before the menu, a drag.
  releaseGuard_->Opening(QGuiApplication::mouseButtons() & ~Qt::RightButton);
  menu_->popup(globalPosition);
}
