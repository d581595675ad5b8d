// The program's first steps, before Qt's application is up: the windowing system it asks Qt for,
// and how it says that it cannot start (Qt's own way is an abort after several lines of advice).
#pragma once

#include <QByteArray>

class QString;

// Where the desktop offers X11 the program runs there: the window places, shapes and moves
// itself, which a Wayland compositor does not allow a client.
void ChooseWindowingSystem();

// A warning of Qt's as the text the start-up failure would give for it.
QByteArray StartUpWarningText(const QString& message);

// Says in one line why the program cannot start, from Qt's first warning if there was one, else
// from its fatal message, and ends the program with an error.
[[noreturn]] void EndWithStartUpFailure(const QByteArray& firstWarning, const QString& message);
