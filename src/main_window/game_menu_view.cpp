#include "main_window/game_menu_view.h"

#include <QMenu>

#include "modes/menu_commands.h"
#include "rules/game.h"

GameMenuView::GameMenuView(Game& game, std::function<void()> afterCommand)
    : game_(game), afterCommand_(std::move(afterCommand)) {}

GameMenuView::~GameMenuView() {
  delete menu_;
}

void GameMenuView::Build() {
  menu_ = new QMenu(QString::fromUtf8(GameMenu::kRootCaption));
  menu_->setObjectName(QStringLiteral("mnuGame"));
  std::size_t index = 0;
  for (const MenuEntry& entry : game_.frmMenu().Entries()) {
    QAction* action = entry.IsSeparator() ? menu_->addSeparator() : menu_->addAction(QString());
    action->setObjectName(QString::fromLatin1(entry.name));
    const MenuEntryId id = entry.id;
    QObject::connect(action, &QAction::triggered, menu_, [this, id] {
      ChooseMenuEntry(game_, id);
      if (afterCommand_) {
        afterCommand_();
      }
    });
    actions_[index++] = action;
  }
}

void GameMenuView::Sync() {
  std::size_t index = 0;
  for (const MenuEntry& entry : game_.frmMenu().Entries()) {
    QAction* action = actions_[index++];
    action->setVisible(entry.visible);
    if (entry.IsSeparator()) {
      continue;
    }
    action->setText(QString::fromStdString(entry.caption));
    action->setEnabled(EntryEnabled(game_, entry.id));
    // Only a checked entry carries a mark; an unchecked one shows none at all.
    action->setCheckable(entry.checked);
    action->setChecked(entry.checked);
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
