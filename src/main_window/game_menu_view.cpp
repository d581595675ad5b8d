#include "main_window/game_menu_view.h"

#include <QMenu>

#include "play/game.h"

GameMenuView::GameMenuView(const Game& game, std::function<void(const Command&)> play)
    : game_(game), play_(std::move(play)) {}

GameMenuView::~GameMenuView() {
  delete menu_;
}

void GameMenuView::Build() {
  menu_ = new QMenu(QString::fromUtf8(kGameMenuCaption));
  menu_->setObjectName(QStringLiteral("mnuGame"));
  std::size_t index = 0;
  for (const MenuItem& item : kGameMenu) {
    QAction* action = item.IsSeparator() ? menu_->addSeparator() : menu_->addAction(QString());
    action->setObjectName(QString::fromLatin1(item.name));
    const MenuEntryId id = item.id;
    QObject::connect(action, &QAction::triggered, menu_, [this, id] { play_(id); });
    actions_[index++] = action;
  }
}

void GameMenuView::Sync() {
  std::size_t index = 0;
  for (const MenuItem& item : kGameMenu) {
    QAction* action = actions_[index++];
    if (item.IsSeparator()) {
      continue;
    }
    const EntryState state = StateOf(game_, item.id);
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
  menu_->popup(globalPosition);
}
