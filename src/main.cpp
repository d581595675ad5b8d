#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QByteArray>

#include "main_window/main_window.h"
#include "platform/sound_player.h"

#ifdef _WIN32
#include <string>

#include <QString>
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace {

#ifdef _WIN32
// A program of the Windows GUI subsystem started from Explorer has no standard error: the reason
// goes there when there is one (a console, a redirect, Wine in a terminal) and into a message box
// otherwise.
void ReportStartUpFailure(const QByteArray& reason) {
  const QByteArray line = "tolvaro: cannot start: " + reason + "\n";
  const HANDLE standardError = GetStdHandle(STD_ERROR_HANDLE);
  DWORD written = 0;
  if (standardError != nullptr && standardError != INVALID_HANDLE_VALUE &&
      WriteFile(standardError, line.constData(), static_cast<DWORD>(line.size()), &written,
                nullptr) != 0) {
    return;
  }
  const std::wstring text = QString::fromUtf8(line.trimmed()).toStdWString();
  MessageBoxW(nullptr, text.c_str(), L"Tolvaro", MB_OK | MB_ICONERROR);
}
#endif

// Until the application is up, Qt's complaints about a display it cannot open end in an abort
// with several lines of advice. Say it in one line and exit with an error instead.
QByteArray firstStartUpWarning;

void StartUpMessages(QtMsgType type, const QMessageLogContext& /*context*/,
                     const QString& message) {
  if (type == QtFatalMsg) {
#ifdef _WIN32
    const QByteArray reason =
        firstStartUpWarning.isEmpty() ? message.toUtf8() : firstStartUpWarning;
    ReportStartUpFailure(reason);
#else
    const QByteArray reason = qEnvironmentVariableIsEmpty("DISPLAY") ? "DISPLAY is not set"
                              : firstStartUpWarning.isEmpty()        ? message.toLocal8Bit()
                                                                     : firstStartUpWarning;
    std::fprintf(stderr, "tolvaro: cannot open a display: %s\n", reason.constData());
#endif
    std::_Exit(EXIT_FAILURE);
  }
  if (type != QtDebugMsg && firstStartUpWarning.isEmpty()) {
#ifdef _WIN32
    firstStartUpWarning = message.toUtf8();
#else
    firstStartUpWarning = message.toLocal8Bit();
#endif
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  // The window places, shapes and moves itself, which a Wayland compositor does not allow a
  // client; on a desktop that also offers X11 it runs there.
  // On Windows the program uses Qt's Windows platform, whatever DISPLAY says: Wine sets it, and
  // so may an X server that a Windows user runs.
#ifndef _WIN32
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
#endif
  const QtMessageHandler defaultHandler = qInstallMessageHandler(StartUpMessages);
  QApplication app(argc, argv);
  qInstallMessageHandler(defaultHandler);
  QGuiApplication::setDesktopFileName(QStringLiteral("example.tolvaro.Tolvaro"));

  int status = 0;
  {
    MainWindow window;
    window.show();
    // The window takes the keyboard at start-up, also where no window manager gives it.
    window.activateWindow();
    status = QApplication::exec();
  }
  if (SoundPlayer::ThreadAbandoned()) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
