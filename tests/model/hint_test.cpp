// The hint key and the hint's life in the game: asked for while playing only, a lifted marble goes
// home first, the answer to the latest request shows until the next input, a late one is dropped;
// in the demonstration and a custom setup a notice says that no hint is given; a second H takes
// the way back that a hint offers once the centre is lost; and the texts the hint says.
#include "play/hint_text.h"

#include <string>
#include <variant>
#include <vector>

#include "game_fixture.h"

namespace {

const Hint kCentreHint{Aim::Centre, Move{10, 24}, std::nullopt};

class HintTest : public PlayTest {
 public:
  // Presses H and returns the request the desktop is asked to search for.
  HintRequest Ask() {
    const Effects effects = PressKey(BoardKey::Hint);
    EXPECT_TRUE(effects.askHint.has_value());
    return effects.askHint.value_or(HintRequest{});
  }
  Effects Answer(int request, const Hint& hint) {
    return desktop.CarryOut(game.Handle(HintAnswer{request, hint}));
  }
};

TEST_F(HintTest, AsksForTheBoardAndTheMovesInForceAndShowsTheAnswerOnTheMarbleToMove) {
  DragToHole(10, 24);
  DragToHole(31, 17);
  Undo();
  const HintRequest request = Ask();
  EXPECT_EQ(request.position, game.board());
  EXPECT_EQ(request.movesInForce, (std::vector<Move>{{10, 24}}));
  EXPECT_TRUE(game.hintSearching());
  EXPECT_FALSE(game.shownHint().has_value());

  const Hint hint{Aim::Centre, Move{22, 24}, std::nullopt};
  EXPECT_TRUE(Answer(request.number, hint).startHintTextTime);
  EXPECT_EQ(game.shownHint(), hint);
  EXPECT_FALSE(game.hintSearching());
  EXPECT_EQ(game.cursor(), CellIndex{22});
  EXPECT_TRUE(game.cursorShown());
  EXPECT_EQ(Snap(game).movesMade, 1);  // nothing moves by itself
}

TEST_F(HintTest, WorksOnlyWhilePlaying) {
  ChooseEntry(MenuEntryId::Custom);
  EXPECT_FALSE(PressKey(BoardKey::Hint).askHint.has_value());
  ChooseEntry(MenuEntryId::Custom);  // setup done: playing on from the composed board
  Ask();
  ChooseEntry(MenuEntryId::Demo);
  EXPECT_FALSE(PressKey(BoardKey::Hint).askHint.has_value());
  EXPECT_FALSE(game.hintSearching());
}

struct NoHintCase {
  const char* name;
  MenuEntryId mode;  // the entry that starts the mode
  BoardKey key;      // the hint key, or the play-out key, which plays the hint's line
  Notice notice;
  std::string text;
};

class NoHintTest : public HintTest, public ::testing::WithParamInterface<NoHintCase> {};

// Where H gives no hint, or Shift+H plays nothing, the key searches nothing and changes nothing,
// but says so in the hint's place:
// the notice starts the hint's text time and stays until the player's next action, which the
// demonstration's tick and the mouse passing over the board are not.
TEST_P(NoHintTest, SaysSoInTheHintsPlaceUntilThePlayersNextAction) {
  TurnSoundOn();
  ChooseEntry(GetParam().mode);
  mouse.Click(On(24), kLeft);  // a marble placed in a custom setup, nothing in the demonstration
  const Snapshot before = Snap(game);
  Effects notice;
  notice.startHintTextTime = true;
  EXPECT_EQ(PressKey(GetParam().key), notice);
  EXPECT_EQ(Snap(game), before);
  EXPECT_FALSE(game.hintSearching());
  EXPECT_FALSE(game.shownHint().has_value());
  ASSERT_EQ(game.notice(), GetParam().notice);
  EXPECT_EQ(NoticeText(*game.notice()), GetParam().text);

  Tick();
  mouse.Move(On(10));
  EXPECT_EQ(game.notice(), GetParam().notice);
  PressKey(GetParam().key);  // says it again
  EXPECT_EQ(game.notice(), GetParam().notice);
  PressKey(GetParam().key == BoardKey::Hint ? BoardKey::PlayOut : BoardKey::Hint);
  EXPECT_NE(game.notice(), GetParam().notice);  // the other key says its own
  PressKey(BoardKey::Left);
  EXPECT_FALSE(game.notice().has_value());
}

INSTANTIATE_TEST_SUITE_P(Modes, NoHintTest,
                         ::testing::Values(NoHintCase{"demonstration",
                                                      MenuEntryId::Demo,
                                                      BoardKey::Hint,
                                                      {Notice::Kind::NoHintInDemonstration},
                                                      "演示中不提示"},
                                           NoHintCase{"custom_setup",
                                                      MenuEntryId::Custom,
                                                      BoardKey::Hint,
                                                      {Notice::Kind::NoHintInCustomSetup},
                                                      "定制中不提示"},
                                           NoHintCase{"play_out_in_demonstration",
                                                      MenuEntryId::Demo,
                                                      BoardKey::PlayOut,
                                                      {Notice::Kind::NoPlayOutInDemonstration},
                                                      "演示中不自动走棋"},
                                           NoHintCase{"play_out_in_custom_setup",
                                                      MenuEntryId::Custom,
                                                      BoardKey::PlayOut,
                                                      {Notice::Kind::NoPlayOutInCustomSetup},
                                                      "定制中不自动走棋"}),
                         CaseName{});

// Whichever input lifted the marble, it is home before the request is made.
TEST_F(HintTest, PutsALiftedMarbleHomeFirst) {
  for (const BoardKey key : {BoardKey::Up, BoardKey::Up, BoardKey::Activate}) {
    PressKey(key);  // the cursor to 10, which it lifts
  }
  ASSERT_EQ(LiftedByOf(game), LiftedBy::Keys);
  HintRequest request = Ask();
  EXPECT_EQ(LiftedCell(game), std::nullopt);
  EXPECT_EQ(request.position, Position::Start());

  mouse.Press(On(10), kLeft);
  ASSERT_TRUE(game.Dragging());
  request = Ask();
  EXPECT_EQ(LiftedCell(game), std::nullopt);
  EXPECT_EQ(request.position, Position::Start());
  mouse.Release(On(24), kLeft);  // the drag has ended: no jump
  EXPECT_EQ(game.history().MovesMade(), 0);
}

struct NextInput {
  const char* name;
  Command command;
};

class NextInputTest : public HintTest, public ::testing::WithParamInterface<NextInput> {};

// The next action of any input ends a hint on show, and a search still running: its answer, late,
// is dropped.
TEST_P(NextInputTest, EndsTheHintAndTheSearch) {
  const HintRequest shown = Ask();
  Answer(shown.number, kCentreHint);
  desktop.CarryOut(game.Handle(GetParam().command));
  EXPECT_FALSE(game.shownHint().has_value());

  ChooseEntry(MenuEntryId::NewGame);
  const HintRequest running = Ask();
  EXPECT_TRUE(desktop.CarryOut(game.Handle(GetParam().command)).stopHintSearch);
  EXPECT_FALSE(game.hintSearching());
  EXPECT_EQ(Answer(running.number, kCentreHint), Effects{});
  EXPECT_FALSE(game.shownHint().has_value());
}

const PointerEvent kPressOnSky{kNoCell, true, kLeft, kNoKeys, false, {}, {}};

// A notice in the hint's place goes with the player's next action too, and not with the
// demonstration's tick.
TEST_P(NextInputTest, EndsANoticeUnlessItIsATick) {
  ChooseEntry(MenuEntryId::Demo);
  PressKey(BoardKey::Hint);
  ASSERT_TRUE(game.notice().has_value());
  desktop.CarryOut(game.Handle(GetParam().command));
  EXPECT_EQ(game.notice().has_value(), std::holds_alternative<DemoTimerTick>(GetParam().command));
}

// The demonstration's end makes its notice untrue: the new game it sets up shows none. Another
// notice, the player's copy, stays for its time.
TEST_F(HintTest, TheDemonstrationsNoticeEndsWithIt) {
  for (const auto& [key, kind] :
       {std::pair{BoardKey::Hint, Notice::Kind::NoHintInDemonstration},
        std::pair{BoardKey::PlayOut, Notice::Kind::NoPlayOutInDemonstration}}) {
    ChooseEntry(MenuEntryId::Demo);
    PressKey(key);
    for (int tick = 1; tick < Game::kDemoLastTick; ++tick) {
      Tick();
    }
    ASSERT_EQ(game.notice(), Notice{kind});
    Tick();
    ASSERT_EQ(game.mode(), Mode::Playing);
    EXPECT_FALSE(game.notice().has_value());
  }

  ChooseEntry(MenuEntryId::Demo);
  desktop.CarryOut(game.Handle(Shortcut::Copy));
  for (int tick = 1; tick <= Game::kDemoLastTick; ++tick) {
    Tick();
  }
  EXPECT_EQ(game.notice(), Notice{Notice::Kind::Copied});
}

INSTANTIATE_TEST_SUITE_P(Inputs, NextInputTest,
                         ::testing::Values(NextInput{"arrow", BoardKey::Left},
                                           NextInput{"escape", BoardKey::Cancel},
                                           NextInput{"undo_key", Shortcut::Undo},
                                           NextInput{"menu_key", Shortcut::Menu},
                                           NextInput{"mouse_press", PointerPress{kPressOnSky}},
                                           NextInput{"menu_entry", MenuEntryId::Sound},
                                           NextInput{"demonstration_tick", DemoTimerTick{}}),
                         CaseName{});

// The mouse passing over the board is no input of the player's: the hint stays.
TEST_F(HintTest, PointerMovesKeepTheHint) {
  Answer(Ask().number, kCentreHint);
  mouse.Move(On(10));
  mouse.Move(kSky);
  EXPECT_EQ(game.shownHint(), kCentreHint);
}

// A second H while the first search runs stops it; only the answer to the second shows.
TEST_F(HintTest, OnlyTheLatestRequestShows) {
  const HintRequest first = Ask();
  const Effects again = PressKey(BoardKey::Hint);
  ASSERT_TRUE(again.askHint.has_value());
  EXPECT_TRUE(again.stopHintSearch);
  EXPECT_NE(again.askHint->number, first.number);
  EXPECT_EQ(Answer(first.number, kCentreHint), Effects{});
  EXPECT_TRUE(game.hintSearching());
  const Hint second{Aim::Centre, Move{22, 24}, std::nullopt};
  Answer(again.askHint->number, second);
  EXPECT_EQ(game.shownHint(), second);
  EXPECT_EQ(Answer(again.askHint->number, kCentreHint), Effects{});  // once only
  EXPECT_EQ(game.shownHint(), second);
}

// Four moves from the start; the hints the tests answer with are made up.
const Move kFourMoves[] = {{10, 24}, {31, 17}, {22, 24}, {17, 31}};

// Once the centre is lost, H again while that hint shows takes back the undos it names in one
// step, each an undo as Undo makes it: the moves wait for Redo, which brings them again one by
// one, and the count stands where the last undo leaves it. The move sound plays once, for the one
// step, and a notice that says so takes the hint's place.
TEST_F(HintTest, ASecondHTakesTheWayBackAsUndos) {
  TurnSoundOn();
  for (const Move& move : kFourMoves) {
    DragToHole(move.from, move.to);
  }
  Undo();
  Undo();
  const Snapshot afterTwoUndos = Snap(game);
  Redo();
  const Snapshot afterARedo = Snap(game);
  Redo();
  const Snapshot lost = Snap(game);

  Answer(Ask().number, {Aim::None, std::nullopt, 2});
  Effects tookBack = Effects::Sounds(1);
  tookBack.startHintTextTime = true;
  EXPECT_EQ(PressKey(BoardKey::Hint), tookBack);
  EXPECT_EQ(Snap(game), afterTwoUndos);
  EXPECT_FALSE(game.shownHint().has_value());
  EXPECT_FALSE(game.hintSearching());
  ASSERT_EQ(game.notice(), (Notice{Notice::Kind::WayBackTaken, 2}));
  EXPECT_EQ(NoticeText(*game.notice()), "已悔棋 2 步");

  Redo();
  EXPECT_FALSE(game.notice().has_value());
  EXPECT_EQ(Snap(game), afterARedo);
  Redo();
  EXPECT_EQ(Snap(game), lost);
}

struct SecondH {
  const char* name;
  Hint hint;
  std::optional<Command> between;  // an input between the two presses of H
  bool takesWayBack;
};

class SecondHTest : public HintTest, public ::testing::WithParamInterface<SecondH> {};

// The second H takes the way back only from the hint that offers it, still on show: another hint,
// or any input in between, and it asks for a hint anew. The mouse passing over the board and the
// help key, which looks up what the hint means, leave it on show.
TEST_P(SecondHTest, TakesTheWayBackOnlyFromTheHintThatOffersIt) {
  for (const Move& move : kFourMoves) {
    DragToHole(move.from, move.to);
  }
  Answer(Ask().number, GetParam().hint);
  if (GetParam().between) {
    desktop.CarryOut(game.Handle(*GetParam().between));
  }
  const Effects second = PressKey(BoardKey::Hint);
  EXPECT_EQ(second.askHint.has_value(), !GetParam().takesWayBack);
  EXPECT_EQ(game.history().MovesMade(),
            GetParam().takesWayBack ? 4 - GetParam().hint.undosToAim.value_or(0) : 4);
  EXPECT_EQ(game.history().Length(), 4);
}

const PointerEvent kPassingOver{10, true, MouseButton::None, kNoKeys, false, {}, {}};

INSTANTIATE_TEST_SUITE_P(
    Cases, SecondHTest,
    ::testing::Values(
        SecondH{"no_finish_way_back", {Aim::None, std::nullopt, 3}, std::nullopt, true},
        SecondH{"one_marble_way_back", {Aim::OneMarble, Move{9, 23}, 3}, std::nullopt, true},
        SecondH{
            "mouse_passing_between", {Aim::None, std::nullopt, 3}, PointerMove{kPassingOver}, true},
        SecondH{"centre_hint", {Aim::Centre, Move{9, 23}, std::nullopt}, std::nullopt, false},
        SecondH{"one_marble_no_way_back",
                {Aim::OneMarble, Move{9, 23}, std::nullopt},
                std::nullopt,
                false},
        SecondH{"help_key_between", {Aim::None, std::nullopt, 3}, Shortcut::Help, true},
        SecondH{"arrow_between", {Aim::None, std::nullopt, 3}, BoardKey::Left, false},
        SecondH{"sound_entry_between", {Aim::None, std::nullopt, 3}, MenuEntryId::Sound, false}),
    CaseName{});

Position WithMarbles(std::initializer_list<CellIndex> cells) {
  Position position = Position::Empty();
  for (const CellIndex cell : cells) {
    position.Place(cell);
  }
  return position;
}

struct TextCase {
  const char* name;
  Hint hint;
  Position board;
  std::string text;
  std::string shown;
  bool goalSet = false;
};

class HintTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(HintTextTest, SaysTheAimAndTheMove) {
  EXPECT_EQ(HintText(GetParam().hint, GetParam().board, GetParam().goalSet), GetParam().text);
  EXPECT_EQ(HintShownText(GetParam().hint, GetParam().board, GetParam().goalSet), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HintTextTest,
    ::testing::Values(
        TextCase{"centre",
                 {Aim::Centre, Move{10, 24}, std::nullopt},
                 Position::Start(),
                 "提示：第2行第4列跳到第4行第4列",
                 "提示"},
        TextCase{"one_marble",
                 {Aim::OneMarble, Move{21, 23}, std::nullopt},
                 WithMarbles({21, 22, 30}),
                 "已无法在中心只剩一颗；提示：第4行第1列跳到第4行第3列，仍可只剩一颗",
                 "中心已无解，仍可剩一颗"},
        TextCase{"one_marble_with_undos",
                 {Aim::OneMarble, Move{46, 32}, 3},
                 WithMarbles({46, 39, 30}),
                 "已无法在中心只剩一颗；提示：第7行第5列跳到第5行第5列，仍可只剩一颗（悔棋 3 "
                 "步可挽回，再按 H 即可）",
                 "悔棋 3 步可挽回，再按 H"},
        TextCase{"neither",
                 {Aim::None, std::nullopt, std::nullopt},
                 WithMarbles({2, 46}),
                 "已无法只剩一颗",
                 "已无法只剩一颗"},
        TextCase{"neither_with_undos",
                 {Aim::None, std::nullopt, 12},
                 WithMarbles({2, 46}),
                 "已无法只剩一颗（悔棋 12 步可挽回，再按 H 即可）",
                 "悔棋 12 步可挽回，再按 H"},
        TextCase{"empty_board",
                 {Aim::None, std::nullopt, std::nullopt},
                 Position::Empty(),
                 "已无法只剩一颗",
                 "已无法只剩一颗"},
        TextCase{"won_on_the_centre",
                 {Aim::Centre, std::nullopt, std::nullopt},
                 WithMarbles({kCentreCell}),
                 "已在中心只剩一颗",
                 "已在中心只剩一颗"},
        TextCase{"one_left_off_the_centre",
                 {Aim::OneMarble, std::nullopt, 1},
                 WithMarbles({2}),
                 "已只剩一颗，不在中心（悔棋 1 步可挽回，再按 H 即可）",
                 "悔棋 1 步可挽回，再按 H"},
        TextCase{"one_left_off_the_centre_composed",
                 {Aim::OneMarble, std::nullopt, std::nullopt},
                 WithMarbles({2}),
                 "已只剩一颗，不在中心",
                 "已只剩一颗，不在中心"},
        // With a goal, the goal is the only aim: its hint, its loss with or without a way back,
        // and the goal reached, one marble or a pattern.
        TextCase{"goal",
                 {Aim::Goal, Move{10, 24}, std::nullopt},
                 Position::Start(),
                 "提示：第2行第4列跳到第4行第4列，可达成目标",
                 "提示",
                 true},
        TextCase{"goal_lost_with_undos",
                 {Aim::None, std::nullopt, 2},
                 WithMarbles({2, 46, 30}),
                 "已无法达成目标（悔棋 2 步可挽回，再按 H 即可）",
                 "悔棋 2 步可挽回，再按 H",
                 true},
        TextCase{"goal_lost",
                 {Aim::None, std::nullopt, std::nullopt},
                 WithMarbles({2}),
                 "已无法达成目标",
                 "已无法达成目标",
                 true},
        TextCase{"goal_reached_off_the_centre",
                 {Aim::Goal, std::nullopt, std::nullopt},
                 WithMarbles({2}),
                 "已达成目标",
                 "已达成目标",
                 true},
        TextCase{"pattern_reached",
                 {Aim::Goal, std::nullopt, std::nullopt},
                 WithMarbles({2, 46, 30}),
                 "已达成目标",
                 "已达成目标",
                 true}),
    CaseName{});

}  // namespace
