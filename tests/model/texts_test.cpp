// The game's texts as a player reads and hears them: the menu entries' captions exactly as the
// game has always worded them, and the texts put together from a cell's place, counted from 1 at
// the top left.
#include "play/texts.h"

#include <gtest/gtest.h>

#include <string>

#include "case_name.h"

namespace {

TEST(TextsTest, MenuCaptionsAreWordedAsEver) {
  const std::pair<const char*, const char*> captions[] = {
      {texts::kNewGame, "新局(&N)"},
      {texts::kCustom, "定制(&C)"},
      {texts::kCustomDone, "定制完毕(&C)"},
      {texts::kRedo, "重复(&R)    (Shift+Click)"},
      {texts::kUndo, "悔棋(&U)    (Ctrl+Click)"},
      {texts::kDemo, "演示(&D)"},
      {texts::kCross, "十字窗体(&C)"},
      {texts::kRound, "圆形窗体(&R)"},
      {texts::kSound, "声音(&S)"},
      {texts::kAbout, "关于(&A)"},
      {texts::kExit, "退出(&x)"},
  };
  for (const auto& [text, expected] : captions) {
    EXPECT_STREQ(text, expected);
  }
}

struct Composed {
  const char* name;
  std::string text;
  const char* expected;
};

class ComposedTextTest : public ::testing::TestWithParam<Composed> {};

TEST_P(ComposedTextTest, ReadsAsWritten) {
  EXPECT_EQ(GetParam().text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ComposedTextTest,
    ::testing::Values(
        Composed{"top_left_of_the_cross", texts::CellPlace(2), "第1行第3列"},
        Composed{"left_end_of_the_middle", texts::CellPlace(21), "第4行第1列"},
        Composed{"centre", texts::CellPlace(kCentreCell), "第4行第4列"},
        Composed{"right_end_below", texts::CellPlace(34), "第5行第7列"},
        Composed{"highest", texts::CellPlace(kHighestCell), "第7行第5列"},
        Composed{"hint", texts::HintToCentre(10, 24), "提示：第2行第4列跳到第4行第4列"},
        Composed{"hint_to_one_marble", texts::HintToOneMarble(10, 24),
                 "已无法在中心只剩一颗；提示：第2行第4列跳到第4行第4列，仍可只剩一颗"},
        Composed{"undos_shown", texts::UndosBackShown(3), "悔棋 3 步可挽回，再按 H"},
        Composed{"undos_spoken", texts::UndosBackSpoken(12), "（悔棋 12 步可挽回，再按 H 即可）"},
        Composed{"undos_taken", texts::UndosTaken(12), "已悔棋 12 步"}),
    CaseName());

}  // namespace
