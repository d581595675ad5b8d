// The play-out: the play-out key plays the hint's line from the board as it stands, one move a
// tick of its timer, each move a legal jump in the history with its sound and the count on the
// jumped hole, to one marble (on the centre where it can still be reached); where no single
// marble can be left it plays nothing and says so. Any action of the player's stops it, and the
// moves made stay, undone one by one. The hints come from the solver, as the window's search
// gives them.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "play/demonstration_script.h"
#include "play/hint_text.h"
#include "play/texts.h"
#include "solver/solver.h"

namespace {

const std::atomic<bool> kNeverStop{false};

// One solver for all cases, as the window keeps one: what it learns from a search serves later
// hints.
Solver& SharedSolver() {
  static Solver solver;
  return solver;
}

class PlayOutTest : public PlayTest {
 public:
  PlayOutTest() { TurnSoundOn(); }

  // A command as the window sends it; a hint request it gives is kept for the search.
  Effects Send(const Command& command) {
    const Effects effects = desktop.CarryOut(game.Handle(command));
    if (effects.askHint) {
      asked = effects.askHint;
    }
    return effects;
  }
  Effects PressPlayOut() { return Send(BoardKey::PlayOut); }
  Effects TickPlayOut() { return Send(PlayOutTimerTick{}); }
  // The search the window runs off its thread, done, and its answer handed to the game.
  Effects AnswerAsked() {
    EXPECT_TRUE(asked.has_value());
    const HintRequest request = asked.value_or(HintRequest{});
    asked.reset();
    const std::optional<Hint> hint =
        SharedSolver().Advise(request.position, request.movesInForce, kNeverStop);
    lastAnswer = hint.value_or(Hint{});
    return Send(HintAnswer{request.number, lastAnswer});
  }

  // Composes the position by a custom setup, clicking each marble onto its hole, and ends it.
  void Compose(const Position& position) {
    ChooseEntry(MenuEntryId::Custom);
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
      if (position.HasMarble(cell)) {
        mouse.Click(On(cell), kLeft);
      }
    }
    ChooseEntry(MenuEntryId::Custom);
    ASSERT_EQ(game.board(), position);
    ASSERT_EQ(game.mode(), Mode::Playing);
  }

  // One tick with the answer in: the move is a legal jump of the board before it, made as a
  // player's move is, and the next hint is asked for the board after it.
  void CheckTickMakesAMove(const std::string& why) {
    const Position before = game.board();
    const int made = game.history().MovesMade();
    const int sounds = desktop.sounds;
    const Effects effects = TickPlayOut();
    ASSERT_EQ(game.history().MovesMade(), made + 1) << why;
    const Move move = game.history().At(made + 1);
    const std::vector<Move> legal = LegalJumps(before);
    EXPECT_NE(std::find(legal.begin(), legal.end(), move), legal.end())
        << why << ": " << move.from << " -> " << move.to << " on" << Drawing(before);
    Position after = before;
    after.Remove(move.from);
    after.Remove(move.Jumped());
    after.Place(move.to);
    EXPECT_EQ(game.board(), after) << why;
    EXPECT_EQ(game.history().Length(), made + 1) << why;
    EXPECT_EQ(game.countLabelCell(), move.Jumped()) << why;
    EXPECT_EQ(desktop.sounds, sounds + 1) << why;
    EXPECT_EQ(game.lastPlayedOut(), move) << why;
    ASSERT_TRUE(effects.askHint.has_value()) << why;
    EXPECT_EQ(effects.askHint->position, after) << why;
    EXPECT_EQ(static_cast<int>(effects.askHint->movesInForce.size()), made + 1) << why;
  }

  // The answer without a move, after moves were played, waits for the next tick too, which shows
  // it as the hint's answer and makes no move.
  void CheckTickEndsIt() {
    ASSERT_TRUE(game.playingOut());
    const Snapshot before = Snap(game);
    const std::optional<Move> last = game.lastPlayedOut();
    EXPECT_TRUE(last.has_value());
    EXPECT_TRUE(TickPlayOut().startHintTextTime);
    EXPECT_FALSE(game.playingOut());
    EXPECT_EQ(Snap(game), before);
    EXPECT_EQ(game.shownHint(), lastAnswer);
  }

  // Plays out from the board as it stands until the play-out ends; returns the moves it made.
  std::vector<Move> PlayOutToTheEnd() {
    const int before = game.history().MovesMade();
    PressPlayOut();
    EXPECT_TRUE(game.playingOut());
    for (int tick = 1; tick <= kCellCount; ++tick) {
      // A tick before the answer makes nothing and leaves the search running.
      const Snapshot waiting = Snap(game);
      EXPECT_FALSE(TickPlayOut().stopHintSearch);
      EXPECT_EQ(Snap(game), waiting);
      EXPECT_TRUE(game.hintSearching());
      AnswerAsked();
      if (!lastAnswer.move) {
        CheckTickEndsIt();
        break;
      }
      CheckTickMakesAMove("tick " + std::to_string(tick));
    }
    std::vector<Move> moves;
    for (int n = before + 1; n <= game.history().MovesMade(); ++n) {
      moves.push_back(game.history().At(n));
    }
    return moves;
  }

  // Makes the first legal jump after which no single marble can be left.
  void LoseEveryFinish() {
    for (const Move& move : LegalJumps(game.board())) {
      Position after = game.board();
      Apply(after, move);
      const std::optional<Hint> hint = SharedSolver().Advise(after, {}, kNeverStop);
      if (hint && hint->aim == Aim::None) {
        DragToHole(move.from, move.to);
        return;
      }
    }
    FAIL() << "every move keeps a finish on" << Drawing(game.board());
  }

  std::optional<HintRequest> asked;
  Hint lastAnswer;  // the latest answer given
};

// The start with the one hole on the given cell instead of the centre.
Position VacancyOn(CellIndex cell) {
  Position position = FullPicture();
  position.Remove(cell);
  return position;
}

struct PlayOutCase {
  const char* name;
  std::function<void(PlayOutTest&)> setUp;
  Aim finish;  // where the last marble ends: on the centre, or anywhere
  int moves;   // the moves the play-out makes
};

class PlayOutToTheEndTest : public PlayOutTest,
                            public ::testing::WithParamInterface<PlayOutCase> {};

TEST_P(PlayOutToTheEndTest, EndsWithOneMarbleEachMoveLegalAndInTheHistory) {
  GetParam().setUp(*this);
  const int before = game.history().MovesMade();
  const Position start = game.board();
  const std::vector<Move> moves = PlayOutToTheEnd();
  EXPECT_FALSE(game.playingOut());
  EXPECT_EQ(static_cast<int>(moves.size()), GetParam().moves);
  EXPECT_EQ(game.MarblesLeft(), 1) << Drawing(game.board());
  EXPECT_EQ(game.board().HasMarble(kCentreCell), GetParam().finish == Aim::Centre);
  // The line replays from the board the play-out started on to the board it ended with.
  Position replay = start;
  for (const Move& move : moves) {
    ASSERT_TRUE(CheckJump(replay, move.from, move.to).has_value());
    Apply(replay, move);
  }
  EXPECT_EQ(replay, game.board());
  EXPECT_EQ(game.history().MovesMade(), before + GetParam().moves);
  // The end shows as the hint's answer does: one marble left, on the centre or not.
  ASSERT_TRUE(game.shownHint().has_value());
  EXPECT_FALSE(game.shownHint()->move.has_value());
  EXPECT_EQ(HintShownText(*game.shownHint(), game.board(), false),
            GetParam().finish == Aim::Centre ? texts::kDoneOnCentre : texts::kDoneOffCentre);
  // The timer's ticks after the end change nothing.
  const Snapshot ended = Snap(game);
  EXPECT_EQ(TickPlayOut(), Effects{});
  EXPECT_EQ(Snap(game), ended);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PlayOutToTheEndTest,
    ::testing::Values(PlayOutCase{"from_the_start", [](PlayOutTest&) {}, Aim::Centre, 31},
                      PlayOutCase{"ten_moves_in",
                                  [](PlayOutTest& test) {
                                    for (int n = 0; n < 10; ++n) {
                                      test.DragToHole(kDemoScript[n].from, kDemoScript[n].to);
                                    }
                                  },
                                  Aim::Centre, 21},
                      // A single hole at the end of the upper arm: the centre can still be reached.
                      PlayOutCase{"single_vacancy_on_cell_3",
                                  [](PlayOutTest& test) { test.Compose(VacancyOn(3)); },
                                  Aim::Centre, 31},
                      // A single hole next to the centre: the last marble cannot end there.
                      PlayOutCase{"single_vacancy_on_cell_17",
                                  [](PlayOutTest& test) { test.Compose(VacancyOn(17)); },
                                  Aim::OneMarble, 31},
                      // Three marbles: one can be left, off the centre.
                      PlayOutCase{"three_marbles_off_the_centre",
                                  [](PlayOutTest& test) {
                                    test.Compose(Picture({
                                        "  ...  ",
                                        "  ...  ",
                                        ".......",
                                        "oo.....",
                                        "..o....",
                                        "  ...  ",
                                        "  ...  ",
                                    }));
                                  },
                                  Aim::OneMarble, 2}),
    CaseName{});

struct NoFinishCase {
  const char* name;
  std::function<void(PlayOutTest&)> setUp;
  std::string shown;  // what the hint's answer shows
};

class PlayOutWithoutAFinishTest : public PlayOutTest,
                                  public ::testing::WithParamInterface<NoFinishCase> {};

// No single marble can be left: nothing moves, and the hint's answer says so at once.
TEST_P(PlayOutWithoutAFinishTest, PlaysNothingAndSaysSo) {
  GetParam().setUp(*this);
  const Snapshot lost = Snap(game);
  PressPlayOut();
  EXPECT_TRUE(AnswerAsked().startHintTextTime);
  EXPECT_FALSE(game.playingOut());
  EXPECT_EQ(Snap(game), lost);
  ASSERT_TRUE(game.shownHint().has_value());
  EXPECT_EQ(HintShownText(*game.shownHint(), game.board(), false), GetParam().shown);
  EXPECT_EQ(TickPlayOut(), Effects{});
  EXPECT_EQ(Snap(game), lost);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PlayOutWithoutAFinishTest,
    ::testing::Values(
        NoFinishCase{"two_marbles_far_apart",
                     [](PlayOutTest& test) {
                       test.Compose(Picture({
                           "  o..  ",
                           "  ...  ",
                           ".......",
                           ".......",
                           ".......",
                           "  ...  ",
                           "  ..o  ",
                       }));
                     },
                     texts::kNoFinish},
        // Nine moves into a game, then one that loses every finish: one undo brings it back.
        NoFinishCase{"lost_on_the_way",
                     [](PlayOutTest& test) {
                       for (int n = 0; n < 9; ++n) {
                         test.DragToHole(kDemoScript[n].from, kDemoScript[n].to);
                       }
                       test.LoseEveryFinish();
                     },
                     texts::UndosBackShown(1)}),
    CaseName{});

// The play-out works where the hint does: not under the demonstration, not while a setup is
// edited; there it only says so (NoHintTest).
TEST_F(PlayOutTest, DoesNothingInTheDemonstrationOrWhileEditingASetup) {
  Effects notice;
  notice.startHintTextTime = true;
  ChooseEntry(MenuEntryId::Demo);
  Tick();
  const Snapshot demonstration = Snap(game);
  EXPECT_EQ(PressPlayOut(), notice);
  EXPECT_FALSE(game.playingOut());
  EXPECT_EQ(TickPlayOut(), Effects{});
  EXPECT_EQ(Snap(game), demonstration);

  // Custom is disabled while the demonstration runs: a new game ends it first.
  ChooseEntry(MenuEntryId::NewGame);
  ChooseEntry(MenuEntryId::Custom);
  ASSERT_EQ(game.mode(), Mode::CustomSetup);
  mouse.Click(On(10), kLeft);
  const Snapshot setup = Snap(game);
  EXPECT_EQ(PressPlayOut(), notice);
  EXPECT_FALSE(game.playingOut());
  EXPECT_FALSE(game.hintSearching());
  EXPECT_EQ(Snap(game), setup);
  EXPECT_EQ(game.mode(), Mode::CustomSetup);
}

// Whichever input lifted the marble, it is home before the play-out asks for its first move.
TEST_F(PlayOutTest, PutsALiftedMarbleHomeFirst) {
  for (const BoardKey key : {BoardKey::Up, BoardKey::Up, BoardKey::Activate}) {
    PressKey(key);  // the cursor to 10, which it lifts
  }
  ASSERT_EQ(LiftedByOf(game), LiftedBy::Keys);
  Effects effects = PressPlayOut();
  EXPECT_EQ(LiftedCell(game), std::nullopt);
  ASSERT_TRUE(effects.askHint.has_value());
  EXPECT_EQ(effects.askHint->position, Position::Start());

  PressPlayOut();  // stopped
  mouse.Press(On(10), kLeft);
  ASSERT_TRUE(game.Dragging());
  effects = PressPlayOut();
  EXPECT_EQ(LiftedCell(game), std::nullopt);
  ASSERT_TRUE(effects.askHint.has_value());
  EXPECT_EQ(effects.askHint->position, Position::Start());
}

// The mouse passing over the board is no action, and the help key changes nothing of the game:
// the play-out goes on.
TEST_F(PlayOutTest, PointerMovesAndTheHelpKeyDoNotStopIt) {
  PressPlayOut();
  AnswerAsked();
  mouse.Move(On(10));
  mouse.Move(kSky);
  mouse.Move(kOutside);
  EXPECT_TRUE(game.playingOut());
  CheckTickMakesAMove("after the pointer moved");
  EXPECT_TRUE(PressKey(Shortcut::Help).openHelp);
  EXPECT_TRUE(game.playingOut());
  EXPECT_TRUE(game.hintSearching());
  AnswerAsked();
  CheckTickMakesAMove("after the help key");
}

struct StopCase {
  const char* name;
  Command command;
  int movesLeft;  // moves in force after the input
};

class PlayOutStopTest : public PlayOutTest, public ::testing::WithParamInterface<StopCase> {
 public:
  // Two moves played out and the third asked for; the answer is in when `answered`.
  void TwoMovesIn(bool answered) {
    PressPlayOut();
    for (int move = 1; move <= 2; ++move) {
      AnswerAsked();
      CheckTickMakesAMove("move " + std::to_string(move));
    }
    if (answered) {
      AnswerAsked();
    }
  }
  // After the input: the play-out is over, its moves stay, and neither a tick nor a late answer
  // makes another.
  void CheckStopped() {
    EXPECT_FALSE(game.playingOut());
    EXPECT_EQ(game.history().MovesMade(), GetParam().movesLeft);
    const Snapshot stopped = Snap(game);
    EXPECT_EQ(TickPlayOut(), Effects{});
    EXPECT_EQ(Snap(game), stopped);
  }
};

// Any action of the player's stops it, whether the next move's answer is in or still searched
// for; a search under way is stopped.
TEST_P(PlayOutStopTest, StopsItAndTheMovesMadeStay) {
  TwoMovesIn(/*answered=*/true);
  Send(GetParam().command);
  CheckStopped();

  ChooseEntry(MenuEntryId::NewGame);
  TwoMovesIn(/*answered=*/false);
  const HintRequest running = *asked;
  EXPECT_TRUE(Send(GetParam().command).stopHintSearch);
  CheckStopped();
  const Snapshot stopped = Snap(game);
  const std::optional<Hint> late =
      SharedSolver().Advise(running.position, running.movesInForce, kNeverStop);
  Send(HintAnswer{running.number, *late});
  EXPECT_EQ(Snap(game), stopped);
  EXPECT_FALSE(game.playingOut());
}

const PointerEvent kPressOnSky{kNoCell, true, kLeft, kNoKeys, false, {}, {}};

INSTANTIATE_TEST_SUITE_P(Inputs, PlayOutStopTest,
                         ::testing::Values(StopCase{"escape", BoardKey::Cancel, 2},
                                           StopCase{"arrow", BoardKey::Left, 2},
                                           StopCase{"space", BoardKey::Activate, 2},
                                           StopCase{"hint_key", BoardKey::Hint, 2},
                                           StopCase{"play_out_key_again", BoardKey::PlayOut, 2},
                                           StopCase{"undo_key", Shortcut::Undo, 1},
                                           StopCase{"mouse_press", PointerPress{kPressOnSky}, 2},
                                           StopCase{"menu_entry", MenuEntryId::Cross, 2}),
                         CaseName{});

// Stopped after four moves, Ctrl+Z takes them back one by one, the latest first, each board as
// it was before that move and the count on the hole the undone move had filled.
TEST_F(PlayOutTest, UndoTakesThePlayedMovesBackOneByOne) {
  for (int n = 0; n < 10; ++n) {
    DragToHole(kDemoScript[n].from, kDemoScript[n].to);
  }
  std::vector<Position> boards{game.board()};
  PressPlayOut();
  for (int move = 1; move <= 4; ++move) {
    AnswerAsked();
    CheckTickMakesAMove("move " + std::to_string(move));
    boards.push_back(game.board());
  }
  Send(BoardKey::Cancel);
  ASSERT_FALSE(game.playingOut());
  for (int undo = 1; undo <= 4; ++undo) {
    const Move undone = game.history().At(game.history().MovesMade());
    Send(Shortcut::Undo);
    EXPECT_EQ(game.board(), boards[static_cast<std::size_t>(4 - undo)]) << "undo " << undo;
    EXPECT_EQ(game.countLabelCell(), undone.to) << "undo " << undo;
    EXPECT_EQ(game.history().MovesMade(), 10 + 4 - undo);
  }
  EXPECT_EQ(game.history().At(10), kDemoScript[9]);  // the player's own moves are untouched
  EXPECT_EQ(game.history().Length(), 14);            // and the played ones wait for redo
}

}  // namespace
