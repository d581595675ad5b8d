#include "platform/start_up.h"

#include <string>

#include <QString>
#include <QtGlobal>
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// Qt's Windows platform takes its options as they are written.
QtCommandLine::QtCommandLine(int argc, char** argv)
    : pointers_(argv, argv + argc + 1), argc_(argc) {}

// Qt's Windows platform opens no X display, whatever DISPLAY says: Wine sets it, and so may an X
// server that a Windows user runs.
QByteArray DisplayToOpen(int /*argc*/, char** /*argv*/) {
  return {};
}

void ChooseWindowingSystem(const QByteArray& /*display*/) {}

// A program of the Windows GUI subsystem started from Explorer has no standard error: the line
// goes there when there is one (a console, a redirect, Wine in a terminal) and into a message box
// otherwise.
void SayBeforeAnyWindow(const QByteArray& line, const QString& title) {
  const QByteArray ended = line + "\n";
  const HANDLE standardError = GetStdHandle(STD_ERROR_HANDLE);
  DWORD written = 0;
  if (standardError == nullptr || standardError == INVALID_HANDLE_VALUE ||
      WriteFile(standardError, ended.constData(), static_cast<DWORD>(ended.size()), &written,
                nullptr) == 0) {
    const std::wstring text = QString::fromUtf8(line).toStdWString();
    const std::wstring caption = title.toStdWString();
    MessageBoxW(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
  }
}

// The platform Qt was asked for, else its own.
StartUpFailure StartUpFailureOf(const QByteArray& /*display*/) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  return {StartUpFailure::Kind::PlatformNotStarted,
          platform.isEmpty() ? QByteArray("windows") : platform};
}
