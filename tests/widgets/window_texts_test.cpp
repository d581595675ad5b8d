// The window's own texts: the game menu's title as the game has always worded it, the names a
// screen reader hears put together from a cell's place, counted from 1 at the top left, and the
// manual page's list of what a screen reader hears, which holds the game's hints and the window's
// names of a cell: they are the program's own, and none is missing.
#include <QtTest>

#include <string>

#include "main_window/window_texts.h"
#include "manual_page_texts.h"
#include "play/texts.h"

namespace {

// What is in one list and not in the other, one to a line.
QString Difference(const Texts& from, const Texts& without) {
  QStringList lines;
  for (const std::string& text : from) {
    if (!without.contains(text)) {
      lines << QString::fromStdString(text);
    }
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

class WindowTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void readsAsWritten_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("game_menu") << QString::fromUtf8(window_texts::kGameMenu) << "游戏(&G)";
    QTest::newRow("count") << QString::fromStdString(window_texts::MarblesLeft(31))
                           << "剩余弹珠：31";
    QTest::newRow("target_note_centre")
        << QString::fromStdString(window_texts::HintTargetNote(24)) << "，提示：跳到第4行第4列";
    QTest::newRow("target_note_top_left")
        << QString::fromStdString(window_texts::HintTargetNote(2)) << "，提示：跳到第1行第3列";
  }
  void readsAsWritten() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
  }

  void manualPageListsWhatAScreenReaderHears() {
    const std::string undosBack = WithPlaceholders(texts::UndosBackSpoken(7));
    Texts program{texts::kHintSearching, undosBack,
                  WithPlaceholders(texts::CellPlace(10) + texts::kNameSeparator +
                                   window_texts::kMarble + window_texts::HintTargetNote(24)),
                  WithPlaceholders(texts::CellPlace(10) + texts::kNameSeparator +
                                   window_texts::kEmptyHole + window_texts::kGoalHoleNote)};
    AddHintKeyNotices(program);
    ForEveryHint([&](const Hint& hint, const Position& board, bool goalSet) {
      std::string text = WithPlaceholders(HintText(hint, board, goalSet));
      // The page lists the way back apart, as it is added at the end of any text.
      if (text.size() > undosBack.size() && text.ends_with(undosBack)) {
        text.resize(text.size() - undosBack.size());
      }
      program.insert(text);
    });
    const Texts page = PageTexts("What a screen reader hears");
    QVERIFY2(page == program,
             qPrintable(QStringLiteral("missing from the page:\n%1\nnot the "
                                       "program's:\n%2")
                            .arg(Difference(program, page), Difference(page, program))));
  }
};

QTEST_GUILESS_MAIN(WindowTextsTest)
#include "window_texts_test.moc"
