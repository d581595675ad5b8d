// The table of what each kind of command ends before it runs, row by row: a lifted marble put
// home, the hint on show, the notice, the search, the play-out and a paste waiting for the
// clipboard's text; and the strip's text above the board, by its priority.
#include <string>

#include "game_fixture.h"
#include "play/command_ends.h"
#include "play/strip.h"

namespace {

constexpr Ends kNothing{};
constexpr Ends kAllButLifted{.liftedMarble = false,
                             .hint = true,
                             .notice = true,
                             .search = true,
                             .playOut = true,
                             .waitingPaste = true};
constexpr Ends kEverything{.liftedMarble = true,
                           .hint = true,
                           .notice = true,
                           .search = true,
                           .playOut = true,
                           .waitingPaste = true};

Ends Without(Ends ends, bool Ends::*kept) {
  ends.*kept = false;
  return ends;
}

inline void PrintTo(const Ends& ends, std::ostream* out) {
  *out << "{lifted " << ends.liftedMarble << ", hint " << ends.hint << ", notice " << ends.notice
       << ", search " << ends.search << ", play-out " << ends.playOut << ", paste "
       << ends.waitingPaste << "}";
}

const PointerEvent kOverSky{kNoCell, true, MouseButton::None, kNoKeys, false, {}, {}};
const PointerEvent kPressOnSky{kNoCell, true, MouseButton::Left, kNoKeys, false, {}, {}};

struct EndRow {
  const char* name;
  Command command;
  Ends ends;
};

// A move made (so that undo has one to act on, redo none) and a marble lifted by the keys.
class CommandEndsTest : public PlayTest, public ::testing::WithParamInterface<EndRow> {
 public:
  void SetUp() override {
    DragToHole(22, 24);
    PressKey(BoardKey::Up);
    PressKey(BoardKey::Activate);
    ASSERT_EQ(LiftedCell(game), 17);
  }
};

TEST_P(CommandEndsTest, EachKindEndsWhatItsRowSays) {
  EXPECT_EQ(game.EndsOf(GetParam().command), GetParam().ends);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CommandEndsTest,
    ::testing::Values(
        EndRow{"a_press", PointerPress{kPressOnSky}, kEverything},
        EndRow{"the_pointer_passing", PointerMove{kOverSky}, kNothing},
        EndRow{"a_release", PointerRelease{kPressOnSky}, kNothing},
        EndRow{"an_arrow", BoardKey::Left, kAllButLifted},
        EndRow{"space", BoardKey::Activate, kAllButLifted},
        EndRow{"escape", BoardKey::Cancel, kEverything},
        EndRow{"the_hint_key", BoardKey::Hint, kEverything},
        EndRow{"the_play_out_key", BoardKey::PlayOut, Without(kEverything, &Ends::playOut)},
        EndRow{"the_goal_key", BoardKey::Goal, kAllButLifted},
        EndRow{"undo_with_a_move_to_undo", Shortcut::Undo, kEverything},
        EndRow{"redo_with_none_to_redo", Shortcut::Redo, kAllButLifted},
        EndRow{"the_menu_key", Shortcut::Menu, kAllButLifted},
        EndRow{"copy", Shortcut::Copy, kAllButLifted},
        EndRow{"paste", Shortcut::Paste, kAllButLifted},
        EndRow{"the_help_key", Shortcut::Help, kNothing},
        EndRow{"the_book_key", Shortcut::Book, kAllButLifted},
        EndRow{"an_enabled_entry", MenuEntryId::Sound, kEverything},
        EndRow{"a_disabled_entry", MenuEntryId::Redo, kAllButLifted},
        EndRow{"a_demonstration_tick", DemoTimerTick{}, Ends{.hint = true, .search = true}},
        EndRow{"a_play_out_tick", PlayOutTimerTick{}, kNothing},
        EndRow{"a_search_answer", HintAnswer{}, kNothing},
        EndRow{"a_text_played", PastedText{"d6-d4"}, kEverything},
        EndRow{"a_game_opened", OpenGame{}, kEverything}),
    CaseName());

// The rows whose answer depends on the game: a marble a drag lifted goes home at any key, the help
// key's too, and at the pointer over the sky once its drag ended outside the window; the hint key
// on a hint that offers the way back ends neither the hint nor its search.
TEST_F(PlayTest, TheRowsThatReadTheGame) {
  mouse.Press(On(10), kLeft);
  mouse.Release(kOutside, kLeft);
  ASSERT_EQ(LiftedCell(game), 10);
  EXPECT_EQ(game.EndsOf(Shortcut::Help), Ends{.liftedMarble = true});
  EXPECT_EQ(game.EndsOf(BoardKey::Left), kEverything);
  EXPECT_EQ(game.EndsOf(PointerMove{kOverSky}), Ends{.liftedMarble = true});
  mouse.Press(On(10), kLeft);  // held: a drag under way
  EXPECT_EQ(game.EndsOf(PointerPress{kPressOnSky}), kAllButLifted);
  mouse.Release(kOutside, kLeft);

  PressKey(BoardKey::Cancel);
  const int request = PressKey(BoardKey::Hint).askHint->number;
  desktop.CarryOut(game.Handle(HintAnswer{request, {Aim::None, std::nullopt, 3}}));
  EXPECT_EQ(game.EndsOf(BoardKey::Hint),
            (Ends{.liftedMarble = true, .playOut = true, .waitingPaste = true}));
}

// What the strip shows and a screen reader hears: the hint's text or the notice while the text's
// time lasts, then a paste waiting past its moment, then the play-out, then a search past its
// moment; else nothing.
struct StripRow {
  const char* name;
  bool hint;
  bool notice;
  bool playingOut;
  bool searching;
  StripTimes times;
  const char* shown;
  const char* heard;
};

inline void PrintTo(const StripText& text, std::ostream* out) {
  *out << "{shown \"" << text.shown << "\", heard \"" << text.heard << "\"}";
}

class StripTest : public PlayTest, public ::testing::WithParamInterface<StripRow> {};

TEST_P(StripTest, ShowsByPriority) {
  const StripRow& row = GetParam();
  if (row.playingOut) {
    PressKey(BoardKey::PlayOut);
  }
  if (row.hint) {
    const int request = PressKey(BoardKey::Hint).askHint->number;
    desktop.CarryOut(game.Handle(HintAnswer{request, {Aim::Centre, Move{22, 24}, std::nullopt}}));
  }
  if (row.notice) {
    PressKey(BoardKey::Goal);
  }
  if (row.searching) {
    PressKey(BoardKey::Hint);
  }
  ASSERT_EQ(game.playingOut(), row.playingOut);
  EXPECT_EQ(StripOf(game, row.times), (StripText{row.shown, row.heard}));
}

constexpr StripTimes kAllTimes{
    .textTimeLasts = true, .searchWaitedLong = true, .pasteWaitedLong = true};
constexpr StripTimes kTextOver{
    .textTimeLasts = false, .searchWaitedLong = true, .pasteWaitedLong = true};
constexpr StripTimes kOnlySearch{
    .textTimeLasts = false, .searchWaitedLong = true, .pasteWaitedLong = false};

INSTANTIATE_TEST_SUITE_P(
    Rows, StripTest,
    ::testing::Values(StripRow{"nothing", false, false, false, false, StripTimes{}, "", ""},
                      StripRow{"the_hint", true, false, false, false, kAllTimes, "提示",
                               "提示：第4行第2列跳到第4行第4列"},
                      StripRow{"a_notice", false, true, false, false, kAllTimes,
                               "已设目标：第4行第4列", "已设目标：第4行第4列"},
                      StripRow{"the_notice_past_its_time_then_the_paste", false, true, false, false,
                               kTextOver, "正在读取剪贴板…", "正在读取剪贴板…"},
                      StripRow{"the_paste_before_the_play_out", false, false, true, false,
                               kAllTimes, "正在读取剪贴板…", "正在读取剪贴板…"},
                      StripRow{"the_play_out_before_its_search", false, false, true, false,
                               kOnlySearch, "自动走棋中", "自动走棋中"},
                      StripRow{"a_search_past_its_moment", false, false, false, true, kOnlySearch,
                               "正在推算…", "正在推算…"},
                      StripRow{"a_search_within_its_moment", false, false, false, true,
                               StripTimes{}, "", ""}),
    CaseName());

}  // namespace
