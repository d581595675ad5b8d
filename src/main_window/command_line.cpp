#include "main_window/command_line.h"

#include <cstdlib>
#include <string_view>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>

#include "about/app_info.h"
#include "main_window/game_file.h"
#include "main_window/window_texts.h"

namespace {

// The parser's headings and refusals in the interface's language; every other text of the
// program's is its own.
class ParserWords final : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                    int /*n*/) const override {
    const char* word = std::string_view(context) == "QCommandLineParser"
                           ? window_texts::CommandLineParserWord(sourceText)
                           : nullptr;
    return word != nullptr ? QString::fromUtf8(word) : QString();
  }
};

// Qt's own options, which its application (QGuiApplication, QApplication and the X11 platform)
// takes off the command line: the program reads the command line before Qt does, so it knows
// them too, and which of them take a value, to tell their values from FILE.
constexpr const char* kQtOptionsWithValue[] = {
    "display",      "platform",      "platformpluginpath", "platformtheme",
    "plugin",       "qmljsdebugger", "qwindowgeometry",    "geometry",
    "qwindowtitle", "title",         "qwindowicon",        "icon",
    "session",      "style",         "stylesheet",         "name",
    "visual"};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The help option is the program's own: Qt's adds --help-all, which would list Qt's options in
// English and, read after the display is open, do nothing. Qt's options are hidden from the help,
// and, as Qt writes them, a word after one dash is one option, not a row of one-letter ones.
void Describe(QCommandLineParser& parser) {
  if (QCoreApplication::instance() != nullptr) {
    static ParserWords words;
    [[maybe_unused]] static const bool wordsInstalled = QCoreApplication::installTranslator(&words);
  }
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QString::fromUtf8(window_texts::kCommandLineDescription));
  parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                      QString::fromUtf8(window_texts::kCommandLineHelp)));
  for (const char* name : kQtOptionsWithValue) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kQtFlags) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  parser.addPositionalArgument(QString::fromUtf8(window_texts::kCommandLineFileName),
                               QString::fromUtf8(window_texts::kCommandLineFile),
                               QString::fromUtf8(window_texts::kCommandLineFileSyntax));
}

std::optional<std::string> CommandLineRefusal(const QStringList& arguments) {
  QCommandLineParser parser;
  Describe(parser);
  if (!parser.parse(arguments)) {
    return parser.errorText().toStdString();
  }
  if (parser.positionalArguments().size() > 1) {
    return window_texts::kCommandLineOneFile;
  }
  return std::nullopt;
}

}  // namespace

bool AsksForHelp(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-h" || argument == "--help") {
      return true;
    }
  }
  return false;
}

void ShowHelp() {
  QCommandLineParser parser;
  Describe(parser);
  parser.showHelp(0);
}

bool TakesCommandLine(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    arguments << QString::fromLocal8Bit(argv[i]);
  }
  return !CommandLineRefusal(arguments).has_value();
}

void RefuseCommandLine() {
  const std::optional<std::string> refusal = CommandLineRefusal(QCoreApplication::arguments());
  SayOnCommandLine(refusal.value_or(std::string()));
  std::exit(EXIT_FAILURE);
}

std::variant<std::optional<WrittenGame>, std::string> GameToStartWith(
    const QStringList& arguments) {
  QCommandLineParser parser;
  Describe(parser);
  parser.parse(arguments);  // taken before the application was up
  const QStringList files = parser.positionalArguments();
  if (files.isEmpty()) {
    return std::nullopt;
  }
  const std::string name = files.first().toStdString();
  const std::variant<std::string, UnreadableFile> bytes = ReadGameFile(files.first());
  if (const auto* unreadable = std::get_if<UnreadableFile>(&bytes)) {
    return window_texts::CannotReadFile(name, unreadable->reason);
  }
  const std::variant<WrittenGame, NotationError> read = ReadGame(std::get<std::string>(bytes));
  if (const auto* refusal = std::get_if<NotationError>(&read)) {
    return window_texts::FileRefused(name, *refusal);
  }
  return std::get<WrittenGame>(read);
}

std::string StartUpFailureText(const StartUpFailure& failure) {
  switch (failure.kind) {
    case StartUpFailure::Kind::NoDisplayNamed:
      return window_texts::kNoDisplayNamed;
    case StartUpFailure::Kind::DisplayNotOpened:
      return window_texts::CannotOpenDisplay(failure.name.toStdString());
    case StartUpFailure::Kind::PlatformNotStarted:
      return window_texts::CannotStartPlatform(failure.name.toStdString());
  }
  return window_texts::CannotStartPlatform(failure.name.toStdString());
}

void SayOnCommandLine(const std::string& line) {
  SayBeforeAnyWindow(QByteArray::fromStdString(window_texts::CommandLineSays(line)),
                     QString::fromUtf8(kAppTitle));
}
