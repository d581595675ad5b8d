// The manual page lists the hint's texts that the window shows one to a line, and every way a
// text can be read; they are the program's own, and none is missing. What a screen reader hears
// the window's tests hold against the page.
#include <gtest/gtest.h>

#include <string>

#include "manual_page_texts.h"
#include "play/texts.h"

namespace {

TEST(ManualPageTest, ListsWhatTheWindowShows) {
  Texts program{texts::kHintSearching};
  AddHintKeyNotices(program);
  ForEveryHint([&](const Hint& hint, const Position& board, bool goalSet) {
    program.insert(WithPlaceholders(HintShownText(hint, board, goalSet)));
  });
  EXPECT_EQ(PageTexts("Texts in the window"), program);
}

// The page lists every way the notice can say a text was read: each naming but the game's own,
// and a mark read as the marble.
TEST(ManualPageTest, ListsHowATextWasRead) {
  Texts program{texts::ReadingChosen({.marble = U'x'})};
  for (const HoleNaming naming :
       {HoleNaming::LettersFromBottom, HoleNaming::NumbersFromOne, HoleNaming::NumbersFromZero,
        HoleNaming::FrenchColumnRow, HoleNaming::FrenchRowColumn, HoleNaming::PairsColumnRowFromOne,
        HoleNaming::PairsRowColumnFromOne, HoleNaming::PairsColumnRowFromZero,
        HoleNaming::PairsRowColumnFromZero}) {
    program.insert(texts::NamingRead(naming));
  }
  EXPECT_EQ(PageTexts("How a text was read"), program);
}

}  // namespace
