#include "platform/start_up.h"

#include <cstdio>

#include <QtGlobal>

namespace {

bool IsDisplayOption(const QByteArray& argument) {
  return argument == "-display" || argument == "--display";
}

}  // namespace

QtCommandLine::QtCommandLine(int argc, char** argv) {
  for (int i = 0; i < argc; ++i) {
    const QByteArray argument(argv[i]);
    const qsizetype equals = argument.indexOf('=');
    if (equals > 0 && IsDisplayOption(argument.left(equals))) {
      words_.push_back(argument.left(equals));
      words_.push_back(argument.mid(equals + 1));
    } else {
      words_.push_back(argument);
    }
  }
  for (QByteArray& word : words_) {
    pointers_.push_back(word.data());
  }
  argc_ = static_cast<int>(words_.size());
  pointers_.push_back(nullptr);  // argv[argc], as the system gives it
}

// The option as Qt's X11 platform reads it: one or two dashes, the name in the next argument, the
// last one in force.
QByteArray DisplayToOpen(int argc, char** argv) {
  QByteArray display = qgetenv("DISPLAY");
  for (int i = 1; i < argc - 1; ++i) {
    if (IsDisplayOption(argv[i])) {
      display = argv[++i];
    }
  }
  return display;
}

void ChooseWindowingSystem(const QByteArray& display) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !display.isEmpty()) {
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
}

void SayBeforeAnyWindow(const QByteArray& line, const QString& /*title*/) {
  std::fputs((line + "\n").constData(), stderr);
}

// Qt's X11 platform, chosen or Qt's own choice, tried the display named or failed for want of
// one; any other platform failed for reasons of its own.
StartUpFailure StartUpFailureOf(const QByteArray& display) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && !platform.startsWith("xcb")) {
    return {StartUpFailure::Kind::PlatformNotStarted, platform};
  }
  if (display.isEmpty()) {
    return {StartUpFailure::Kind::NoDisplayNamed, {}};
  }
  return {StartUpFailure::Kind::DisplayNotOpened, display};
}
