// The help window on the offscreen platform: F1 opens it, not modal, and Escape closes it;
// it names every key the window binds and explains every text the hint shows; and its text reads
// in type of 13 pixels or more, drawn by the Chinese font the machine has, with nothing cut off or
// run together.
#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTextTable>

#include "main_window/help_content.h"
#include "main_window/help_texts.h"
#include "main_window/help_window.h"
#include "main_window/key_bindings.h"
#include "play/game.h"
#include "play/hint_text.h"
#include "play/notice.h"
#include "play/texts.h"
#include "window_fixture.h"

namespace {

// The section of the help with that title; fails the test where there is none.
const HelpSection* SectionTitled(const std::vector<HelpSection>& sections, const char* title) {
  for (const HelpSection& section : sections) {
    if (section.title == QString::fromUtf8(title)) {
      return &section;
    }
  }
  return nullptr;
}

// The families of the fonts that draw the text in that font, fallbacks included.
QSet<QString> FamiliesDrawing(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QSet<QString> families;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    families.insert(run.rawFont().familyName());
  }
  return families;
}

// The tables of the document, in its order.
std::vector<QTextTable*> TablesOf(QTextDocument* document) {
  std::vector<QTextTable*> tables;
  for (QTextFrame* frame : document->rootFrame()->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
      tables.push_back(table);
    }
  }
  return tables;
}

}  // namespace

class HelpTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowFixture> fixture_;
  WindowFixture& f() { return *fixture_; }
  HelpWindow* Help() { return f().window().helpWindow(); }
  HelpWindow* OpenHelp() {
    QTest::keyClick(&f().window(), Qt::Key_F1);
    return Help();
  }

 private slots:
  void init() { fixture_ = std::make_unique<WindowFixture>(); }
  void cleanup() { fixture_.reset(); }

  // F1 opens one help window, its text taking the keys, Tab going round its text and its button;
  // F1 again on the board brings the same one forward; Escape closes it, and F1 opens it again.
  // The board is as before.
  void f1OpensTheHelpAndEscapeClosesIt() {
    QVERIFY(Help() == nullptr);
    HelpWindow* help = OpenHelp();
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QCOMPARE(help->objectName(), QStringLiteral("frmHelp"));
    QCOMPARE(help->windowTitle(), QString::fromUtf8(help_texts::kCaption));
    QCOMPARE(help->content()->objectName(), QStringLiteral("txtHelp"));
    QVERIFY(help->content()->hasFocus() || help->focusWidget() == help->content());
    QVERIFY(!help->isModal());

    QTest::keyClick(help->content(), Qt::Key_Tab);
    QCOMPARE(help->focusWidget()->objectName(), QStringLiteral("cmdClose"));
    QTest::keyClick(help->focusWidget(), Qt::Key_Tab);
    QCOMPARE(help->focusWidget(), help->content());

    OpenHelp();
    QCOMPARE(f().window().findChildren<HelpWindow*>().size(), 1);
    QVERIFY(help->isVisible());

    QTest::keyClick(help->content(), Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    QCOMPARE(OpenHelp(), help);
    QVERIFY(help->isVisible());
    QTest::keyClick(help->content(), Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    QCOMPARE(f().MovesMade(), 0);
    QCOMPARE(f().MarblesShown(), 32);
  }

  // Each key the window binds is named in a row of the help's keys, and the window shows that
  // row: a new binding without its row fails here.
  void everyKeyBindingHasItsRowInTheHelp() {
    const std::vector<HelpSection> sections = HelpSections();
    const HelpSection* keys = SectionTitled(sections, help_texts::kKeys);
    QVERIFY(keys != nullptr);
    const QString shown = OpenHelp()->content()->toPlainText();
    for (const KeyBinding& binding : KeyBindings()) {
      const QString name = KeyChordName({binding.key, binding.modifiers.value_or(Qt::NoModifier)});
      bool named = false;
      for (const HelpRow& row : keys->rows) {
        if (row.what.split(QString::fromUtf8(help_texts::kChordSeparator)).contains(name)) {
          named = true;
          QVERIFY2(shown.contains(row.what), qPrintable(row.what));
        }
      }
      QVERIFY2(named, qPrintable(name));
    }
  }

  // The play-out's row says that a key stops it: each key the window binds is pressed during a
  // play-out, and one that leaves it running is named in the row as the exception.
  void thePlayOutRowNamesTheKeysThatLeaveItRunning() {
    const std::vector<HelpSection> sections = HelpSections();
    const HelpSection* keys = SectionTitled(sections, help_texts::kKeys);
    QVERIFY(keys != nullptr);
    const QString playOutKey = KeyChordName({Qt::Key_H, Qt::ShiftModifier});
    const HelpRow* playOut = nullptr;
    for (const HelpRow& row : keys->rows) {
      if (row.what == playOutKey) {
        playOut = &row;
      }
    }
    QVERIFY(playOut != nullptr);
    for (const KeyBinding& binding : KeyBindings()) {
      if (binding.meaning == KeyMeaning{BoardKey::PlayOut}) {
        continue;  // the row's own key, which stops it as it started it
      }
      Game game;
      game.Handle(BoardKey::PlayOut);
      QVERIFY(game.playingOut());
      std::visit([&game](auto key) { game.Handle(key); }, binding.meaning);
      const QString name = KeyChordName({binding.key, binding.modifiers.value_or(Qt::NoModifier)});
      QVERIFY2(!game.playingOut() || playOut->means.contains(name), qPrintable(name));
    }
  }

  // Every text the strip above the board can show, for a hint, a notice in its place (a refusal
  // aside: the help gives one by example) or a paste that waits, has its row in the help, its
  // number of undos written N: a new text without its row fails.
  void everyTextOfTheHintHasItsRowInTheHelp() {
    const std::vector<HelpSection> sections = HelpSections();
    QStringList explained;
    for (const char* title : {help_texts::kHint, help_texts::kNotices}) {
      const HelpSection* section = SectionTitled(sections, title);
      QVERIFY(section != nullptr);
      for (const HelpRow& row : section->rows) {
        explained << row.what;
      }
    }
    QStringList shown{QString::fromUtf8(texts::kHintSearching),
                      QString::fromUtf8(texts::kPlayingOut),
                      QString::fromUtf8(texts::kClipboardWaiting)};
    Position oneOnCentre = Position::Empty();
    oneOnCentre.Place(kCentreCell);
    Position oneOff = Position::Empty();
    oneOff.Place(2);
    for (const bool goalSet : {false, true}) {
      for (const Position& board : {Position::Start(), oneOnCentre, oneOff}) {
        for (const Aim aim : {Aim::Centre, Aim::OneMarble, Aim::Goal, Aim::None}) {
          for (const std::optional<Move> move :
               {std::optional<Move>(), std::optional(Move{10, 24})}) {
            for (const std::optional<int> undos : {std::optional<int>(), std::optional(12)}) {
              shown << QString::fromStdString(HintShownText({aim, move, undos}, board, goalSet));
            }
          }
        }
      }
    }
    for (const Notice::Kind kind :
         {Notice::Kind::NoHintInDemonstration, Notice::Kind::NoHintInCustomSetup,
          Notice::Kind::NoPlayOutInDemonstration, Notice::Kind::NoPlayOutInCustomSetup,
          Notice::Kind::WayBackTaken, Notice::Kind::Copied, Notice::Kind::NoGameOnClipboard,
          Notice::Kind::ClipboardUnanswered, Notice::Kind::FileUnreadable, Notice::Kind::GameLoaded,
          Notice::Kind::LoadTakenBack, Notice::Kind::GoalHoleSet, Notice::Kind::GoalHoleRemoved,
          Notice::Kind::GoalRuledOut}) {
      shown << QString::fromStdString(NoticeText({.kind = kind, .undos = 12, .cell = kCentreCell}));
    }
    // Copy refuses only a board with no marble, the one board no text of a game holds.
    shown << QString::fromStdString(NoticeText(
        {.kind = Notice::Kind::CopyRefused, .refusal = {.fault = NotationFault::NoMarble}}));
    // The book's texts are all games: only the others can hold none.
    for (const TextSource source : {TextSource::Clipboard, TextSource::File, TextSource::Drop}) {
      shown << QString::fromStdString(NoticeText({.kind = Notice::Kind::PasteRefused,
                                                  .refusal = {.fault = NotationFault::NotAGame},
                                                  .source = source}));
    }
    for (QString text : shown) {
      text.replace(QRegularExpression(QStringLiteral(" [0-9]+ ")), QStringLiteral(" N "));
      QVERIFY2(explained.contains(text), qPrintable(text));
    }
  }

  // The help in the machine's fonts, once with each Chinese font the program's package accepts,
  // at 100 % and 200 %: every text in type of 13 pixels or more, the hanzi drawn by the font that
  // TOLVARO_TEST_HANZI_FONT names, no line wider than the window, and what each row names (a key,
  // a text of the game) on one line. The window lies on the screen.
  void theTextReadsAt13PixelsOrMoreWithEachFont() {
    HelpWindow* help = OpenHelp();
    QTextBrowser* content = help->content();
    QVERIFY(help->frameGeometry().width() <= help->screen()->availableGeometry().width());
    QVERIFY(help->frameGeometry().height() <= help->screen()->availableGeometry().height());
    QTextDocument* document = content->document();
    document->documentLayout()->documentSize();  // the whole text laid out
    QVERIFY(document->defaultFont().pixelSize() >= 13);
    QSet<QString> families;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QTextCharFormat format = fragment.fragment().charFormat();
        QVERIFY2(format.property(QTextFormat::FontSizeAdjustment).toInt() >= 0,
                 qPrintable(fragment.fragment().text()));
        if (format.hasProperty(QTextFormat::FontPixelSize)) {
          QVERIFY2(format.intProperty(QTextFormat::FontPixelSize) >= 13,
                   qPrintable(fragment.fragment().text()));
        }
        if (format.hasProperty(QTextFormat::FontPointSize)) {
          QVERIFY2(QFontInfo(format.font()).pixelSize() >= 13,
                   qPrintable(fragment.fragment().text()));
        }
        families.unite(FamiliesDrawing(fragment.fragment().text(),
                                       format.font().resolve(document->defaultFont())));
      }
    }
    const QString hanziFont = qEnvironmentVariable("TOLVARO_TEST_HANZI_FONT");
    if (!hanziFont.isEmpty()) {
      QVERIFY2(!QFontDatabase::families().filter(hanziFont).isEmpty(),
               qPrintable(QFontDatabase::families().join(", ")));
      QVERIFY2(std::any_of(families.begin(), families.end(),
                           [&](const QString& family) { return family.startsWith(hanziFont); }),
               qPrintable(families.values().join(", ")));
    }
    QCOMPARE(content->horizontalScrollBar()->maximum(), 0);
    const std::vector<QTextTable*> tables = TablesOf(document);
    QVERIFY(tables.size() >= 4);
    for (QTextTable* table : tables) {
      for (int row = 0; row < table->rows(); ++row) {
        const QTextTableCell what = table->cellAt(row, 0);
        for (QTextBlock block = what.firstCursorPosition().block();
             block.isValid() && block.position() <= what.lastCursorPosition().position();
             block = block.next()) {
          QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
        }
      }
    }
    if (qEnvironmentVariableIsSet("HELP_PNG")) {
      help->grab().save(qEnvironmentVariable("HELP_PNG"));
    }
  }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
