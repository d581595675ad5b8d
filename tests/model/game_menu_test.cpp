// The game menu: its entries, their states, and the commands of New game, Sound, About and Exit.
#include "game_fixture.h"
#include "main_window/window_shapes.h"
#include "rules/undo_redo.h"

namespace {

// Everything a menu command could change, of the game and of the desktop.
struct WholeState {
  Snapshot board;
  std::vector<std::pair<bool, bool>> entryStates;  // enabled, checked of each entry
  std::vector<std::string> captions;
  bool customizing;
  bool timerOn;
  int demoTick;
  std::size_t regions;
  std::size_t sounds;
  int menus;
  int abouts;
  int ends;
  friend bool operator==(const WholeState&, const WholeState&) = default;
};

WholeState Capture(Game& game, const FakePlatform& platform) {
  WholeState state{Snap(game),
                   {},
                   {},
                   game.customizing,
                   game.timDemo.enabled,
                   game.demoTick,
                   platform.regionsSet.size(),
                   platform.soundsPlayed.size(),
                   platform.gameMenuOpenings,
                   platform.aboutOpenings,
                   platform.endProgramCalls};
  for (const MenuEntry& entry : game.frmMenu().Entries()) {
    state.entryStates.emplace_back(entry.enabled, entry.checked);
    state.captions.push_back(entry.caption);
  }
  return state;
}

TEST(GameMenuTest, EntriesInDisplayOrderWithTheirCaptions) {
  struct {
    MenuEntryId id;
    const char* name;
    const char* caption;
  } const expected[] = {
      {MenuEntryId::NewGame, "mnuNewGame", "新局(&N)"},
      {MenuEntryId::Custom, "mnuCustom", "定制(&C)"},
      {MenuEntryId::Bar0, "mnuBar0", "-"},
      {MenuEntryId::Redo, "mnuRedo", "重复(&R)    (Shift+Click)"},
      {MenuEntryId::Undo, "mnuUndo", "悔棋(&U)    (Ctrl+Click)"},
      {MenuEntryId::Demo, "mnuDemo", "演示(&D)"},
      {MenuEntryId::Bar1, "mnuBar1", "-"},
      {MenuEntryId::Cross, "mnuCross", "十字窗体(&C)"},
      {MenuEntryId::Round, "mnuRound", "圆形窗体(&R)"},
      {MenuEntryId::Sound, "mnuSound", "声音(&S)"},
      {MenuEntryId::Bar2, "mnuBar2", "-"},
      {MenuEntryId::About, "mnuAbout", "关于(&A)"},
      {MenuEntryId::Bar3, "mnuBar3", "-"},
      {MenuEntryId::Exit, "mnuExit", "退出(&x)"},
  };
  const GameMenu menu;
  ASSERT_EQ(menu.Entries().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].name);
    const MenuEntry& entry = menu.Entries()[i];
    EXPECT_EQ(entry.id, expected[i].id);
    EXPECT_STREQ(entry.name, expected[i].name);
    EXPECT_EQ(entry.caption, expected[i].caption);
    EXPECT_EQ(&menu[expected[i].id], &entry);
    EXPECT_EQ(entry.IsSeparator(), std::string(expected[i].caption) == "-");
    // Design state.
    EXPECT_TRUE(entry.enabled);
    EXPECT_TRUE(entry.visible);
    EXPECT_FALSE(entry.checked);
  }
  EXPECT_STREQ(GameMenu::kRootCaption, "游戏(&G)");
}

TEST(MenuWindowTest, IsCreatedByTheLoadStepsFirstTouchOfAnEntry) {
  FakePlatform platform;
  Game game{platform};
  EXPECT_FALSE(game.MenuWindowExists());
  // The shape is cut before the round entry is checked: the menu window does not exist yet.
  bool existedWhenShaped = true;
  platform.onSetWindowRgn = [&] { existedWhenShaped = game.MenuWindowExists(); };
  FormLoad(game);
  EXPECT_FALSE(existedWhenShaped);
  EXPECT_TRUE(game.MenuWindowExists());
}

using MenuCommandTest = LoadedGame;

TEST_F(MenuCommandTest, StatesAfterStartUp) {
  EXPECT_FALSE(game.Entry(MenuEntryId::Undo).enabled);
  EXPECT_FALSE(game.Entry(MenuEntryId::Redo).enabled);
  EXPECT_TRUE(game.Entry(MenuEntryId::Round).checked);
  EXPECT_FALSE(game.Entry(MenuEntryId::Cross).checked);
  EXPECT_FALSE(game.Entry(MenuEntryId::Sound).checked);
  EXPECT_TRUE(game.Entry(MenuEntryId::Custom).enabled);
  EXPECT_EQ(game.Entry(MenuEntryId::Custom).caption, "定制(&C)");
  for (const MenuEntry& entry : game.frmMenu().Entries()) {
    EXPECT_TRUE(entry.visible) << entry.name;
    if (entry.id != MenuEntryId::Undo && entry.id != MenuEntryId::Redo) {
      EXPECT_TRUE(entry.enabled) << entry.name;
    }
    if (entry.id != MenuEntryId::Round) {
      EXPECT_FALSE(entry.checked) << entry.name;
    }
  }
}

TEST_F(MenuCommandTest, NewGameInTheMiddleOfAGame) {
  DragToHole(game, 10, 24);
  DragToHole(game, 15, 17);
  Undo(game);
  Choose(MenuEntryId::NewGame);
  EXPECT_EQ(Snap(game), (Snapshot{StartPosition(), 32, 0, kLabelOnCentre, true, false, false}));
  EXPECT_EQ(game.moveHistory.Entry(1), RecordedMove{});
}

TEST_F(MenuCommandTest, SoundTogglesOnlyItsOwnMark) {
  const WholeState before = Capture(game, platform);
  Choose(MenuEntryId::Sound);
  EXPECT_TRUE(game.Entry(MenuEntryId::Sound).checked);
  DragToHole(game, 10, 24);
  EXPECT_EQ(platform.soundsPlayed, std::vector<std::string>{DropWavPath()});

  Choose(MenuEntryId::NewGame);
  platform.soundsPlayed.clear();
  Choose(MenuEntryId::Sound);
  EXPECT_EQ(Capture(game, platform), before);
  DragToHole(game, 10, 24);
  EXPECT_TRUE(platform.soundsPlayed.empty());
}

TEST_F(MenuCommandTest, ExitEndsTheProgramAndAboutOpensTheDialog) {
  DragToHole(game, 10, 24);
  WholeState expected = Capture(game, platform);

  Choose(MenuEntryId::About);
  ++expected.abouts;
  EXPECT_EQ(Capture(game, platform), expected);

  Choose(MenuEntryId::Exit);
  ++expected.ends;
  EXPECT_EQ(Capture(game, platform), expected);
}

TEST_F(MenuCommandTest, SeparatorsHaveNoCommand) {
  DragToHole(game, 10, 24);
  const WholeState before = Capture(game, platform);
  for (MenuEntryId bar :
       {MenuEntryId::Bar0, MenuEntryId::Bar1, MenuEntryId::Bar2, MenuEntryId::Bar3}) {
    Choose(bar);
  }
  EXPECT_EQ(Capture(game, platform), before);
}

class DisabledEntryTest : public LoadedGame, public ::testing::WithParamInterface<MenuEntryId> {};

// A disabled entry cannot be chosen: whatever its command, nothing happens.
TEST_P(DisabledEntryTest, DoesNothingWhenChosen) {
  DragToHole(game, 10, 24);
  DragToHole(game, 15, 17);
  Undo(game);  // undo and redo both available
  game.Entry(GetParam()).enabled = false;
  const WholeState before = Capture(game, platform);
  Choose(GetParam());
  EXPECT_EQ(Capture(game, platform), before);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, DisabledEntryTest,
    ::testing::Values(MenuEntryId::NewGame, MenuEntryId::Custom, MenuEntryId::Redo,
                      MenuEntryId::Undo, MenuEntryId::Demo, MenuEntryId::Cross, MenuEntryId::Round,
                      MenuEntryId::Sound, MenuEntryId::About, MenuEntryId::Exit),
    [](const auto& testCase) { return std::string(GameMenu()[testCase.param].name).substr(3); });

}  // namespace
