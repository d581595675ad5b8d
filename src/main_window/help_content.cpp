#include "main_window/help_content.h"

#include <string>

#include <QKeySequence>

#include "main_window/game_menu_view.h"
#include "main_window/help_texts.h"
#include "play/game.h"
#include "play/menu_state.h"
#include "play/notice.h"
#include "play/text_source.h"
#include "play/texts.h"
#include "rules/notation.h"

namespace {

QString Utf8(const char* text) {
  return QString::fromUtf8(text);
}

QString Utf8(const std::string& text) {
  return QString::fromStdString(text);
}

// The number in a text made "N", as the help speaks of any number of undos.
constexpr int kSampleNumber = 7;
QString WithN(const std::string& text) {
  return Utf8(text).replace(QStringLiteral(" %1 ").arg(kSampleNumber),
                            QStringLiteral(" %1 ").arg(QString::fromUtf8(help_texts::kAnyNumber)));
}

struct KeyRow {
  std::vector<KeyChord> chords;
  const char* means;
};

const KeyRow kKeyRows[] = {
    {{{Qt::Key_Left}, {Qt::Key_Right}, {Qt::Key_Up}, {Qt::Key_Down}}, help_texts::kMoveRingMeans},
    {{{Qt::Key_Space}, {Qt::Key_Return}, {Qt::Key_Enter}}, help_texts::kActivateMeans},
    {{{Qt::Key_Escape}}, help_texts::kCancelMeans},
    {{{Qt::Key_H}}, help_texts::kHintMeans},
    {{{Qt::Key_H, Qt::ShiftModifier}}, help_texts::kPlayOutMeans},
    {{{Qt::Key_G}}, help_texts::kGoalKeyMeans},
    {{{Qt::Key_Z, Qt::ControlModifier}}, help_texts::kUndoMeans},
    {{{Qt::Key_Y, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}},
     help_texts::kRedoMeans},
    {{{Qt::Key_C, Qt::ControlModifier}}, help_texts::kCopyMeans},
    {{{Qt::Key_V, Qt::ControlModifier}}, help_texts::kPasteMeans},
    {{{Qt::Key_O, Qt::ControlModifier}}, help_texts::kOpenFileMeans},
    {{{Qt::Key_P}}, help_texts::kBookMeans},
    {{{Qt::Key_F10, Qt::ShiftModifier}, {Qt::Key_Menu}}, help_texts::kMenuMeans},
    {{{Qt::Key_F1}}, help_texts::kHelpMeans},
    // A key bound anew takes its row here: the help's test names a binding without one.
};

const char* MenuEntryMeaning(MenuEntryId id) {
  switch (id) {
    case MenuEntryId::NewGame:
      return help_texts::kNewGameMeans;
    case MenuEntryId::Custom:
      return help_texts::kCustomMeans;
    case MenuEntryId::Redo:
      return help_texts::kRedoEntryMeans;
    case MenuEntryId::Undo:
      return help_texts::kUndoEntryMeans;
    case MenuEntryId::Demo:
      return help_texts::kDemoMeans;
    case MenuEntryId::Cross:
      return help_texts::kCrossMeans;
    case MenuEntryId::Round:
      return help_texts::kRoundMeans;
    case MenuEntryId::Sound:
      return help_texts::kSoundMeans;
    case MenuEntryId::About:
      return help_texts::kAboutMeans;
    case MenuEntryId::Exit:
      return help_texts::kExitMeans;
  }
  return "";
}

HelpSection MouseSection() {
  return {Utf8(help_texts::kMouse),
          {},
          {
              {Utf8(help_texts::kDragMarble), Utf8(help_texts::kDragMarbleMeans)},
              {Utf8(help_texts::kDragSky), Utf8(help_texts::kDragSkyMeans)},
              {Utf8(help_texts::kRightClickSky), Utf8(help_texts::kRightClickSkyMeans)},
              {Utf8(help_texts::kCtrlClickSky), Utf8(help_texts::kCtrlClickSkyMeans)},
              {Utf8(help_texts::kShiftClickSky), Utf8(help_texts::kShiftClickSkyMeans)},
              {Utf8(help_texts::kClickInSetup), Utf8(help_texts::kClickInSetupMeans)},
              {Utf8(help_texts::kDropFile), Utf8(help_texts::kDropFileMeans)},
          },
          {}};
}

HelpSection KeySection() {
  HelpSection section{Utf8(help_texts::kKeys), {Utf8(help_texts::kKeysNote)}, {}, {}};
  for (const KeyRow& row : kKeyRows) {
    QStringList names;
    for (const KeyChord& chord : row.chords) {
      names << KeyChordName(chord);
    }
    section.rows.push_back({names.join(Utf8(help_texts::kChordSeparator)), Utf8(row.means)});
  }
  return section;
}

// Each entry by its caption as a new game's menu shows it, its letter in brackets and the mouse's
// shortcut beside it: "悔棋(U) (Ctrl+Click)".
HelpSection MenuSection() {
  HelpSection section{Utf8(help_texts::kMenu), {Utf8(help_texts::kMenuNote)}, {}, {}};
  const Game newGame;
  for (const MenuRow& row : kGameMenuRows) {
    if (row.id) {
      const QString caption =
          Utf8(StateOf(newGame, *row.id).caption).remove(QLatin1Char('&')).simplified();
      section.rows.push_back({caption, Utf8(MenuEntryMeaning(*row.id))});
    }
  }
  return section;
}

HelpSection HintSection() {
  return {Utf8(help_texts::kHint),
          {Utf8(help_texts::kHintNote)},
          {
              {Utf8(texts::kHintShown), Utf8(help_texts::kHintShownMeans)},
              {Utf8(texts::kCentreLostShown), Utf8(help_texts::kCentreLostMeans)},
              {WithN(texts::UndosBackShown(kSampleNumber)), Utf8(help_texts::kUndosBackMeans)},
              {Utf8(texts::kNoFinish), Utf8(help_texts::kNoFinishMeans)},
              {Utf8(texts::kDoneOnCentre), Utf8(help_texts::kDoneOnCentreMeans)},
              {Utf8(texts::kDoneOffCentre), Utf8(help_texts::kDoneOffCentreMeans)},
              {Utf8(texts::kGoalLost), Utf8(help_texts::kGoalLostMeans)},
              {Utf8(texts::kGoalReached), Utf8(help_texts::kGoalReachedMeans)},
              {Utf8(texts::kHintSearching), Utf8(help_texts::kSearchingMeans)},
              {Utf8(texts::kPlayingOut), Utf8(help_texts::kPlayingOutMeans)},
          },
          {}};
}

// What a text with no game in it means, by where it came from.
const char* NoGameMeaning(TextSource source) {
  switch (source) {
    case TextSource::Clipboard:
      return help_texts::kNoGameInTextMeans;
    case TextSource::File:
      return help_texts::kNoGameInFileMeans;
    case TextSource::Drop:
      return help_texts::kNoGameDroppedMeans;
    case TextSource::Book:
      return help_texts::kRefusedMeans;
  }
  return "";
}

// What each notice means; a new kind of notice, or a new source of texts, does not build without
// its meaning here.
const char* NoticeMeaning(const Notice& notice) {
  switch (notice.kind) {
    case Notice::Kind::NoHintInDemonstration:
      return help_texts::kNoHintInDemonstrationMeans;
    case Notice::Kind::NoHintInCustomSetup:
      return help_texts::kNoHintInCustomSetupMeans;
    case Notice::Kind::NoPlayOutInDemonstration:
      return help_texts::kNoPlayOutInDemonstrationMeans;
    case Notice::Kind::NoPlayOutInCustomSetup:
      return help_texts::kNoPlayOutInCustomSetupMeans;
    case Notice::Kind::WayBackTaken:
      return help_texts::kUndosTakenMeans;
    case Notice::Kind::Copied:
      return help_texts::kCopiedMeans;
    case Notice::Kind::CopyRefused:
      return help_texts::kCopyRefusedMeans;
    case Notice::Kind::NoGameOnClipboard:
      return help_texts::kNoGameOnClipboardMeans;
    case Notice::Kind::FileUnreadable:
      return help_texts::kFileUnreadableMeans;
    case Notice::Kind::ClipboardUnanswered:
      return help_texts::kClipboardUnansweredMeans;
    case Notice::Kind::PasteRefused:
      return notice.refusal.fault == NotationFault::NotAGame ? NoGameMeaning(notice.source)
                                                             : help_texts::kRefusedMeans;
    case Notice::Kind::GameLoaded:
      return help_texts::kLoadedMeans;
    case Notice::Kind::LoadTakenBack:
      return help_texts::kLoadTakenBackMeans;
    case Notice::Kind::GoalHoleSet:
      return help_texts::kGoalHoleSetMeans;
    case Notice::Kind::GoalHoleRemoved:
      return help_texts::kGoalHoleRemovedMeans;
    case Notice::Kind::GoalRuledOut:
      return help_texts::kGoalRuledOutMeans;
  }
  return "";
}

// Each notice as it reads, a text with no game by where it came from, a refusal by an example,
// and the word that a paste waits.
HelpSection NoticeSection() {
  const NotationError notAGame{.fault = NotationFault::NotAGame};
  const NotationError noMarble{.fault = NotationFault::NoMarble};
  const NotationError illegal{.fault = NotationFault::IllegalMove,
                              .moveNumber = 12,
                              .moveText = help_texts::kRefusedMoveExample};
  const Notice notices[] = {
      {.kind = Notice::Kind::NoHintInDemonstration},
      {.kind = Notice::Kind::NoHintInCustomSetup},
      {.kind = Notice::Kind::NoPlayOutInDemonstration},
      {.kind = Notice::Kind::NoPlayOutInCustomSetup},
      {.kind = Notice::Kind::WayBackTaken, .undos = kSampleNumber},
      {.kind = Notice::Kind::Copied},
      {.kind = Notice::Kind::CopyRefused, .refusal = noMarble},
      {.kind = Notice::Kind::NoGameOnClipboard},
      {.kind = Notice::Kind::ClipboardUnanswered},
      {.kind = Notice::Kind::PasteRefused, .refusal = notAGame, .source = TextSource::Clipboard},
      {.kind = Notice::Kind::PasteRefused, .refusal = notAGame, .source = TextSource::File},
      {.kind = Notice::Kind::PasteRefused, .refusal = notAGame, .source = TextSource::Drop},
      {.kind = Notice::Kind::FileUnreadable},
      {.kind = Notice::Kind::PasteRefused, .refusal = illegal},
      {.kind = Notice::Kind::GameLoaded},
      {.kind = Notice::Kind::LoadTakenBack},
      {.kind = Notice::Kind::GoalHoleSet, .cell = kCentreCell},
      {.kind = Notice::Kind::GoalHoleRemoved, .cell = kCentreCell},
      {.kind = Notice::Kind::GoalRuledOut},
  };
  HelpSection section{Utf8(help_texts::kNotices), {Utf8(help_texts::kNoticesNote)}, {}, {}};
  for (const Notice& notice : notices) {
    section.rows.push_back({WithN(NoticeText(notice)), Utf8(NoticeMeaning(notice))});
  }
  section.rows.push_back(
      {Utf8(texts::kClipboardWaiting), Utf8(help_texts::kClipboardWaitingMeans)});
  return section;
}

// The marks and moves by example, then the start with two moves as Ctrl+C writes it.
HelpSection TextSection() {
  const Move moves[] = {{CellAt(3, 1), CellAt(3, 3)}, {CellAt(1, 2), CellAt(3, 2)}};
  return {Utf8(help_texts::kText),
          {Utf8(help_texts::kTextNote), Utf8(help_texts::kTextUse)},
          {
              {Utf8(help_texts::kMarks), Utf8(help_texts::kMarksMeans)},
              {Utf8(help_texts::kOtherMarbleMarks), Utf8(help_texts::kOtherMarbleMarksMeans)},
              {Utf8(help_texts::kOtherHoleMarks), Utf8(help_texts::kOtherHoleMarksMeans)},
              {Utf8(help_texts::kCornerMarks), Utf8(help_texts::kCornerMarksMeans)},
              {Utf8(help_texts::kOneLine), Utf8(help_texts::kOneLineMeans)},
              {Utf8(help_texts::kMove), Utf8(help_texts::kMoveMeans)},
              {Utf8(help_texts::kOtherMoveForms), Utf8(help_texts::kOtherMoveFormsMeans)},
              {Utf8(help_texts::kChain), Utf8(help_texts::kChainMeans)},
              {Utf8(help_texts::kOtherHoleNames), Utf8(help_texts::kOtherHoleNamesMeans)},
              {Utf8(help_texts::kGoal), Utf8(help_texts::kGoalMeans)},
          },
          Utf8(WriteGame(Position::Start(), moves))};
}

HelpSection BookSection() {
  return {Utf8(help_texts::kBook), {Utf8(help_texts::kBookText)}, {}, {}};
}

}  // namespace

QString KeyChordName(const KeyChord& chord) {
  static constexpr std::pair<int, const char*> kOwnNames[] = {
      {Qt::Key_Left, help_texts::kLeft},
      {Qt::Key_Right, help_texts::kRight},
      {Qt::Key_Up, help_texts::kUp},
      {Qt::Key_Down, help_texts::kDown},
      {Qt::Key_Space, help_texts::kSpace},
      {Qt::Key_Return, help_texts::kReturn},
      {Qt::Key_Enter, help_texts::kKeypadEnter},
      {Qt::Key_Escape, help_texts::kEscape},
      {Qt::Key_Menu, help_texts::kMenuKey},
  };
  QString name;
  if (chord.modifiers.testFlag(Qt::ControlModifier)) {
    name += Utf8(help_texts::kCtrl);
  }
  if (chord.modifiers.testFlag(Qt::AltModifier)) {
    name += Utf8(help_texts::kAlt);
  }
  if (chord.modifiers.testFlag(Qt::ShiftModifier)) {
    name += Utf8(help_texts::kShift);
  }
  for (const auto& [key, own] : kOwnNames) {
    if (key == chord.key) {
      return name + Utf8(own);
    }
  }
  return name + QKeySequence(chord.key).toString(QKeySequence::PortableText);
}

std::vector<HelpSection> HelpSections() {
  return {MouseSection(),  KeySection(),  MenuSection(), HintSection(),
          NoticeSection(), TextSection(), BookSection()};
}
