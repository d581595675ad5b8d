// What the help window says, built from tables: the mouse's actions, the keys, each named by the
// chords it takes, the game menu's entries by their captions, the hint's texts and the other
// notices with what each means, the text forms of boards and games in short, and the problem
// book. A new key, menu entry or text gets its row in one of the tables in help_content.cpp.
#pragma once

#include <vector>

#include <QString>
#include <QStringList>
#include <Qt>

// A key as the help names it: the key, with exactly these modifiers held.
struct KeyChord {
  int key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// "Ctrl+Shift+Z", "空格", "←": the modifiers, then the key.
QString KeyChordName(const KeyChord& chord);

// A line of the help: what the player does or reads, and what it means.
struct HelpRow {
  QString what;
  QString means;
};

struct HelpSection {
  QString title;
  QStringList paragraphs;  // before the rows
  std::vector<HelpRow> rows;
  QString example;  // after the rows, in a fixed-width font; may be empty
};

std::vector<HelpSection> HelpSections();
