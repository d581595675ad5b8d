#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QByteArray>

#include "main_window/command_line.h"
#include "main_window/first_frame_ahead.h"
#include "main_window/main_window.h"
#include "platform/sound_player.h"
#include "platform/start_up.h"

namespace {

// Until the application is up, Qt's complaints about a display it cannot open end in an abort
// with several lines of advice in English. Say in one line of our own what failed, and exit with
// an error instead; the warnings before it are Qt's advice too.
QByteArray displayToOpen;

void StartUpMessages(QtMsgType type, const QMessageLogContext& /*context*/,
                     const QString& /*message*/) {
  if (type == QtFatalMsg) {
    SayOnCommandLine(StartUpFailureText(StartUpFailureOf(displayToOpen)));
    std::_Exit(EXIT_FAILURE);
  }
}

}  // namespace

// The command line is read before the application is made, for Qt's application opens the
// display as it is made: help and a command line the program does not take need none.
int main(int argc, char* argv[]) {
  QtCommandLine commandLine(argc, argv);
  if (AsksForHelp(commandLine.argc(), commandLine.argv())) {
    const QCoreApplication noDisplay(commandLine.argc(), commandLine.argv());
    ShowHelp();
  }
  if (!TakesCommandLine(commandLine.argc(), commandLine.argv())) {
    const QCoreApplication noDisplay(commandLine.argc(), commandLine.argv());
    RefuseCommandLine();
  }
  displayToOpen = DisplayToOpen(commandLine.argc(), commandLine.argv());
  ChooseWindowingSystem(displayToOpen);
  const QtMessageHandler defaultHandler = qInstallMessageHandler(StartUpMessages);
  QApplication app(commandLine.argc(), commandLine.argv());
  qInstallMessageHandler(defaultHandler);
  QGuiApplication::setDesktopFileName(QStringLiteral("example.tolvaro.Tolvaro"));

  const std::variant<std::optional<WrittenGame>, std::string> start =
      GameToStartWith(QCoreApplication::arguments());
  if (const auto* failure = std::get_if<std::string>(&start)) {
    SayOnCommandLine(*failure);
    return EXIT_FAILURE;
  }

  int status = 0;
  {
    const FirstFrameAhead ahead;
    MainWindow window;
    if (const std::optional<WrittenGame>& game = std::get<0>(start)) {
      window.Play(OpenGame{*game});
    }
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
