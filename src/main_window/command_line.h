// The command line: `tolvaro [FILE]`, where FILE holds a game as text to start with, and --help,
// beside Qt's own options (-display and the like), which Qt's application takes off before the
// game is read; and the lines the program says there when it cannot start.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include <QStringList>

#include "platform/start_up.h"
#include "rules/notation.h"

// Whether the command line asks for help, which is shown without opening a display.
bool AsksForHelp(int argc, char** argv);
// Prints the help and ends the program; a QCoreApplication must exist.
[[noreturn]] void ShowHelp();

// Whether the program takes the command line: its own options and Qt's, and at most one FILE.
// Read before any display is opened, so that a mistyped option is told before a missing display.
bool TakesCommandLine(int argc, char** argv);
// Says why the program does not take its command line and ends the program with an error; a
// QCoreApplication must exist, for the refusal in the interface's words.
[[noreturn]] void RefuseCommandLine();

// The game to start with from a command line the program takes, none when no FILE is given, or
// the line that says why the file gives none: it cannot be read, or its text is no game.
std::variant<std::optional<WrittenGame>, std::string> GameToStartWith(const QStringList& arguments);

// The line that says why Qt could not start.
std::string StartUpFailureText(const StartUpFailure& failure);

// Says a line of the program's before any window, after the program's name as a command line
// program says it, on standard error, or in a message box under the program's title where there
// is no standard error.
void SayOnCommandLine(const std::string& line);
