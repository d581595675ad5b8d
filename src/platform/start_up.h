// The program's first steps, before Qt's application is up: the command line as Qt's platform
// reads it, the windowing system the program asks Qt for, and what failed when Qt cannot start
// (Qt's own way is an abort after several lines of advice).
#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

// The command line handed to Qt's application, which keeps it for its whole life. On X11 the
// display option written with its value in one word (--display=NAME), which Qt's X11 platform
// does not read, becomes the option and its value, which it does; elsewhere it is left as given.
class QtCommandLine {
 public:
  QtCommandLine(int argc, char** argv);
  QtCommandLine(const QtCommandLine&) = delete;
  QtCommandLine& operator=(const QtCommandLine&) = delete;

  int& argc() { return argc_; }
  char** argv() { return pointers_.data(); }

 private:
  std::vector<QByteArray> words_;
  std::vector<char*> pointers_;
  int argc_ = 0;
};

// The X display Qt's X11 platform will open: the value of the last -display (or --display)
// option, else DISPLAY's; empty when neither names one, and on a system without X11.
QByteArray DisplayToOpen(int argc, char** argv);

// Where a display is named the program runs on X11: the window places, shapes and moves itself,
// which a Wayland compositor does not allow a client.
void ChooseWindowingSystem(const QByteArray& display);

// Says a line on standard error, where a program started from a desktop may have none: a Windows
// program started from Explorer says it in a message box instead, under the title given.
void SayBeforeAnyWindow(const QByteArray& line, const QString& title);

// Why Qt could not start: on X11 no display was named, or the one named could not be opened;
// any other platform (named) failed for reasons of its own.
struct StartUpFailure {
  enum class Kind { NoDisplayNamed, DisplayNotOpened, PlatformNotStarted };
  Kind kind = Kind::PlatformNotStarted;
  QByteArray name;  // the display, or the platform
};
StartUpFailure StartUpFailureOf(const QByteArray& display);
