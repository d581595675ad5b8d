// What the manual page's source lists, subsection by subsection, and the program's texts to hold
// against it: the hint key's notices and every hint the solver can give. R, C and N stand for a
// row, a column and a number of undos. The page's path is TOLVARO_MANUAL_PAGE.
#pragma once

#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "play/hint_text.h"
#include "play/notice.h"

using Texts = std::set<std::string>;

// The texts of a subsection of the page's source: each is a paragraph's first line, in bold
// (`.PP`, then `.B text`), followed by when it comes. A page that cannot be read gives none,
// which no list of the program's matches.
inline Texts PageTexts(const std::string& subsection) {
  std::ifstream page(TOLVARO_MANUAL_PAGE);
  std::string line;
  std::string previous;
  bool inside = false;
  Texts texts;
  while (std::getline(page, line)) {
    if (line.rfind(".SS ", 0) == 0 || line.rfind(".SH ", 0) == 0) {
      inside = line == ".SS \"" + subsection + "\"";
    } else if (inside && previous == ".PP" && line.rfind(".B ", 0) == 0) {
      texts.insert(line.substr(3));
    }
    previous = line;
  }
  return texts;
}

// The program's text with its numbers as the page writes them.
inline std::string WithPlaceholders(const std::string& text) {
  const std::string places =
      std::regex_replace(text, std::regex("第[0-9]+行第[0-9]+列"), "第R行第C列");
  return std::regex_replace(places, std::regex("[0-9]+"), "N");
}

// What the hint and play-out keys say where they give nothing, when H took the way back, or when
// the goal's class rules it out; and what the goal key says.
inline constexpr Notice::Kind kHintKeyNotices[] = {Notice::Kind::NoHintInDemonstration,
                                                   Notice::Kind::NoHintInCustomSetup,
                                                   Notice::Kind::NoPlayOutInDemonstration,
                                                   Notice::Kind::NoPlayOutInCustomSetup,
                                                   Notice::Kind::WayBackTaken,
                                                   Notice::Kind::GoalRuledOut,
                                                   Notice::Kind::GoalHoleSet,
                                                   Notice::Kind::GoalHoleRemoved};

inline void AddHintKeyNotices(Texts& texts) {
  for (const Notice::Kind kind : kHintKeyNotices) {
    texts.insert(WithPlaceholders(NoticeText({.kind = kind, .undos = 7, .cell = 10})));
  }
}

// Every hint the solver can give, on boards of many marbles and of one, on or off the centre,
// with a goal set and without.
template <typename Visit>
void ForEveryHint(Visit visit) {
  Position oneOnCentre = Position::Empty();
  oneOnCentre.Place(kCentreCell);
  Position oneOff = Position::Empty();
  oneOff.Place(2);
  for (const bool goalSet : {false, true}) {
    const std::vector<Aim> aims = goalSet
                                      ? std::vector<Aim>{Aim::Goal, Aim::None}
                                      : std::vector<Aim>{Aim::Centre, Aim::OneMarble, Aim::None};
    for (const Position& board : {Position::Start(), oneOnCentre, oneOff}) {
      for (const Aim aim : aims) {
        for (const std::optional<Move> move :
             {std::optional<Move>(), std::optional(Move{10, 24})}) {
          for (const std::optional<int> undos : {std::optional<int>(), std::optional(7)}) {
            visit(Hint{aim, move, undos}, board, goalSet);
          }
        }
      }
    }
  }
}
