#include "main_window/main_window.h"

#include <cmath>
#include <variant>

#include <QAccessible>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

#include "about/about_dialog.h"
#include "about/app_info.h"
#include "book/problem_book.h"
#include "main_window/board_accessible.h"
#include "main_window/board_geometry.h"
#include "main_window/book_window.h"
#include "main_window/client_area.h"
#include "main_window/dropped_text.h"
#include "main_window/game_file.h"
#include "main_window/game_menu_view.h"
#include "main_window/help_window.h"
#include "main_window/hint_banner.h"
#include "main_window/key_bindings.h"
#include "main_window/pictures.h"
#include "main_window/reader_places.h"
#include "main_window/window_shapes.h"
#include "main_window/window_texts.h"
#include "platform/window_gone.h"
#include "play/strip.h"
#include "play/texts.h"

namespace {

// The window's outer size in pixels of its design, at 100 %, and where its client area begins.
constexpr int kWindowSize = 520;
constexpr int kClientLeft = 3;
constexpr int kClientTop = 27;
constexpr int kDemoIntervalMs = 1000;
// The play-out makes its moves at the demonstration's pace.
constexpr int kPlayOutIntervalMs = kDemoIntervalMs;
constexpr int kHintTextMs = 5000;
// How long a search runs, or a paste waits for the clipboard, before the window says it is under
// way.
constexpr int kHintWaitMs = 150;
constexpr int kPasteWaitMs = kHintWaitMs;

std::unique_ptr<QtPlatform> OrDefault(std::unique_ptr<QtPlatform> platform) {
  return platform ? std::move(platform) : std::make_unique<QtPlatform>();
}

// The window itself and its hint banner as a screen reader reads them; the board has its own.
QAccessibleInterface* WindowFactory(const QString& /*className*/, QObject* object) {
  if (auto* window = dynamic_cast<MainWindow*>(object)) {
    return new WindowAccessible(window);
  }
  if (auto* banner = dynamic_cast<HintBanner*>(object)) {
    return new ReaderPlacedWidget(banner, QAccessible::StatusBar);
  }
  return nullptr;
}

// A timer that runs while the game needs its ticks; a start waits a whole interval.
void RunWhile(QTimer& timer, bool needed) {
  if (needed && !timer.isActive()) {
    timer.start();
  } else if (!needed && timer.isActive()) {
    timer.stop();
  }
}

// A drop offered from another program is taken as a copy, never a move: the file or text stays
// where it was.
bool TakeAsCopy(QDropEvent& event) {
  if (!OffersGame(*event.mimeData()) || !event.possibleActions().testFlag(Qt::CopyAction)) {
    return false;
  }
  event.setDropAction(Qt::CopyAction);
  event.accept();
  return true;
}

// What the clipboard held, as the text that answers the paste.
PastedText PastedTextOf(const ClipboardContent& content) {
  using Kind = ClipboardContent::Kind;
  return {.text = content.kind == Kind::Text ? std::optional(content.bytes) : std::nullopt,
          .source = TextSource::Clipboard,
          .unanswered = content.kind == Kind::NoAnswer};
}

// Once for all windows: Qt asks its factories for an object's interface the first time anything
// needs it, and keeps it.
void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(WindowFactory);
    InstallBoardAccessibility();
    return true;
  }();
  (void)installed;
}

}  // namespace

// Frameless: the shape cuts the window's outer area, border and title bar included, and a window
// manager's frame would stand outside the cut; so the window draws its own.
MainWindow::MainWindow(std::unique_ptr<QtPlatform> platform, HintSearch::Search hintSearch)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      platform_(OrDefault(std::move(platform))),
      clipboard_([this](int read, const ClipboardContent& content) {
        if (read == waitedRead_) {
          Play(PastedTextOf(content));
        }
      }),
      hintSearch_(
          this,
          [this](int request, const Hint& hint) {
            Play(HintAnswer{request, hint});
          },
          std::move(hintSearch)) {
  // Before anything asks for the window's accessible interface, which is made once.
  InstallAccessibility();
  setObjectName(QStringLiteral("frmMain"));
  setFixedSize(kWindowSize, kWindowSize);
  setWindowTitle(QString::fromUtf8(kAppTitle));
  setAccessibleName(QString::fromUtf8(kAppTitle));
  // After the accessible name, which may wait for the screen reader's bus: the icon's file needs an
  // image plugin, which meanwhile the start-up's picture thread has loaded (first_frame_ahead.h).
  setWindowIcon(GlobeIcon(devicePixelRatioF()));
  // The window takes the keyboard; nothing in it takes the focus from it.
  setFocusPolicy(Qt::StrongFocus);
  // Files and texts dropped from other programs; the marbles' own drag is a mouse grab, no drop.
  setAcceptDrops(true);
  platform_->Attach(this);
  // A window destroyed by another program ends the game as a window manager's close does.
  WatchWindowGone(this, [this] { close(); });
  CentreOnScreen();

  const auto play = [this](const Command& command) { Play(command); };
  menuView_ = std::make_unique<GameMenuView>(game_, play);
  client_ = new ClientArea(game_, play, this);
  client_->setGeometry(kClientLeft, kClientTop, kWindowSize - 2 * kClientLeft,
                       kWindowSize - kClientTop - kClientLeft);

  hintBanner_ = new HintBanner(this);
  SetUpTimers();
  Render();
}

void MainWindow::SetUpTimers() {
  demoTimer_.setObjectName(QStringLiteral("timDemo"));
  demoTimer_.setInterval(kDemoIntervalMs);
  QObject::connect(&demoTimer_, &QTimer::timeout, this, [this] { Play(DemoTimerTick{}); });
  playOutTimer_.setObjectName(QStringLiteral("timPlayOut"));
  playOutTimer_.setInterval(kPlayOutIntervalMs);
  QObject::connect(&playOutTimer_, &QTimer::timeout, this, [this] { Play(PlayOutTimerTick{}); });
  hintTextTimer_.setObjectName(QStringLiteral("timHint"));
  hintTextTimer_.setSingleShot(true);
  hintTextTimer_.setInterval(kHintTextMs);
  QObject::connect(&hintTextTimer_, &QTimer::timeout, this, [this] { Render(); });
  // A search has run a moment with no answer.
  hintWaitTimer_.setObjectName(QStringLiteral("timHintWait"));
  hintWaitTimer_.setSingleShot(true);
  hintWaitTimer_.setInterval(kHintWaitMs);
  QObject::connect(&hintWaitTimer_, &QTimer::timeout, this, [this] { Render(); });
  // A paste has waited a moment for the clipboard's owner.
  pasteWaitTimer_.setObjectName(QStringLiteral("timPasteWait"));
  pasteWaitTimer_.setSingleShot(true);
  pasteWaitTimer_.setInterval(kPasteWaitMs);
  QObject::connect(&pasteWaitTimer_, &QTimer::timeout, this, [this] { Render(); });
}

MainWindow::~MainWindow() = default;

// In screen pixels: the window takes its design size times the screen's scale. On a screen
// smaller than the window it overhangs both opposite edges equally.
void MainWindow::CentreOnScreen() {
  const QSizeF screen = platform_->ScreenPixels();
  const DisplayScale scale = platform_->Scale();
  const double left = (screen.width() - kWindowSize * scale.x) / 2;
  const double top = (screen.height() - kWindowSize * scale.y) / 2;
  platform_->MoveWindow(
      QPoint(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top))));
}

void MainWindow::Play(const Command& command) {
  if (waitedRead_ != 0 && game_.EndsOf(command).waitingPaste) {
    waitedRead_ = 0;  // the text has come, or the player has moved on from the paste
  }
  CarryOut(game_.Handle(command));
}

// The paste is the player's action first, then the read. The text is cut past the most that a
// game's text can hold, so that even a huge one costs one bounded copy: the notation refuses it
// as too long.
void MainWindow::PasteClipboard() {
  Play(Shortcut::Paste);
  waitedRead_ = ++clipboardReads_;
  pasteWaitTimer_.start();
  clipboard_.Read(waitedRead_, kNotationMaxBytes + 1);
}

void MainWindow::CarryOut(const Effects& effects) {
  for (int sound = 0; sound < effects.sounds; ++sound) {
    platform_->StartSound(platform_->ProgramFolder() + "/Drop.wav");
  }
  if (effects.moveWindowTo) {
    platform_->MoveWindow(QPoint(effects.moveWindowTo->x, effects.moveWindowTo->y));
  }
  if (effects.stopHintSearch) {
    hintSearch_.Cancel();
  }
  if (effects.askHint) {
    hintSearch_.Start(*effects.askHint);
    hintWaitTimer_.start();
  }
  if (effects.copyText) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(*effects.copyText));
  }
  if (effects.startHintTextTime) {
    // A text given anew shows anew, so that a screen reader hears it again, also when it is the
    // one on show (H pressed again where it gives no hint).
    hintBanner_->ShowText(QString(), QString());
    hintTextTimer_.start();
  }
  Render();
  if (effects.restartDemoInterval) {
    demoTimer_.start();  // a new start waits a whole interval, also when the timer was running
  }
  if (effects.openMenu) {
    // Opened from the keyboard, the menu stands on the cursor's cell.
    const auto* cell = std::get_if<OnCell>(&effects.menuAt);
    menuView_->Popup(cell != nullptr
                         ? client_->mapToGlobal(CellImagePosition(cell->cell) +
                                                QPoint(kCellImageSize / 2, kCellImageSize / 2))
                         : QCursor::pos());
  }
  if (effects.openBook) {
    if (const std::optional<std::size_t> chosen = ChooseFromBook(this, lastProblem_)) {
      lastProblem_ = *chosen;
      Play(PastedText{ProblemText(BookProblems()[*chosen]), TextSource::Book});
    }
  }
  if (effects.openFile) {
    OpenGameFile();
  }
  if (effects.openHelp) {
    if (helpWindow_ == nullptr) {
      helpWindow_ = new HelpWindow(this);
    }
    helpWindow_->Open();
  }
  if (effects.openAbout) {
    OpenAboutDialog(this);
  }
  if (effects.endProgram) {
    // The event loop may still hand out events already waiting, but no demonstration tick runs
    // after Exit.
    ending_ = true;
    demoTimer_.stop();
    playOutTimer_.stop();
    hintSearch_.Shut();
    platform_->EndProgram();
  }
}

// The desktop's file dialog, in the book's installed folder where there is one, else in the
// player's own; the file chosen is played as a paste is.
void MainWindow::OpenGameFile() {
  const QString problems =
      QString::fromStdString(platform_->ProgramFolder()) + QStringLiteral("/problems");
  const QString path =
      QFileDialog::getOpenFileName(this, QString::fromUtf8(window_texts::kOpenFileTitle),
                                   QDir(problems).exists() ? problems : QDir::homePath(),
                                   QString::fromUtf8(window_texts::kOpenFileFilter));
  activateWindow();
  if (path.isEmpty()) {
    return;
  }
  std::variant<std::string, UnreadableFile> text = ReadGameFile(path);
  auto* read = std::get_if<std::string>(&text);
  Play(PastedText{read != nullptr ? std::optional(std::move(*read)) : std::nullopt,
                  TextSource::File});
}

void MainWindow::Render() {
  if (client_->Render()) {
    AnnounceBoardChanges(client_);
  }
  platform_->SetWindowShape(RegionOf(game_.shape()));
  ShowHintText();
  RunWhile(demoTimer_, game_.mode() == Mode::Demonstration && !ending_);
  RunWhile(playOutTimer_, game_.playingOut() && !ending_);
  menuView_->SyncIfOpen();
}

// Once the native window exists, and whenever it moves to another screen, the shape and the
// icon follow the screen's pixel ratio; the pictures follow by themselves as they are drawn.
bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::Show) {
    platform_->ShapeNativeWindow();
  }
  if (event->type() == QEvent::ScreenChangeInternal) {
    platform_->FollowPixelRatio();
    setWindowIcon(GlobeIcon(devicePixelRatioF()));
  }
  return QWidget::event(event);
}

// The strip's text is the game's (strip.h), given the timers as they stand: a single-shot timer
// no longer active has run out.
void MainWindow::ShowHintText() {
  const StripText strip =
      StripOf(game_, {.textTimeLasts = hintTextTimer_.isActive(),
                      .searchWaitedLong = !hintWaitTimer_.isActive(),
                      .pasteWaitedLong = waitedRead_ != 0 && !pasteWaitTimer_.isActive()});
  hintBanner_->ShowText(QString::fromStdString(strip.shown), QString::fromStdString(strip.heard));
}

// Ctrl+V reads the clipboard; every other key is played as it is.
void MainWindow::keyPressEvent(QKeyEvent* event) {
  const std::optional<KeyMeaning> meaning = MeaningOf(*event, keyRepeats_.IsRepeat(*event));
  if (!meaning) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (*meaning == KeyMeaning{Shortcut::Paste}) {
    PasteClipboard();
    return;
  }
  std::visit([this](auto key) { Play(key); }, *meaning);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
  keyRepeats_.Released(*event);
  QWidget::keyReleaseEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  TakeAsCopy(*event);
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
  TakeAsCopy(*event);
}

// The text or file is played as a paste is; the window takes the keyboard, for play to go on.
void MainWindow::dropEvent(QDropEvent* event) {
  if (!TakeAsCopy(*event)) {
    return;
  }
  if (const std::optional<PastedText> dropped = DroppedText(*event->mimeData())) {
    Play(*dropped);
  }
  activateWindow();
}

// Qt gives the focus event to the window itself; the cell follows it, once the window's own event
// has been told. The window draws nothing that shows the focus, so it skips QWidget's handler,
// whose only work is to repaint the whole window: at start-up, where the window takes the focus
// just after its first paint, that was a second paint of the same pixels.
void MainWindow::focusInEvent(QFocusEvent* /*event*/) {
  QMetaObject::invokeMethod(
      client_, [board = client_] { AnnounceBoardFocus(board); }, Qt::QueuedConnection);
}

// The border and title bar that the client area sits in. Only a sliver of the title bar shows
// at the top of the round shape.
void MainWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(212, 208, 200));
  QLinearGradient titleBar(0, 0, width(), 0);
  titleBar.setColorAt(0, QColor(10, 36, 106));
  titleBar.setColorAt(1, QColor(166, 202, 240));
  painter.fillRect(
      QRect(kClientLeft, kClientLeft, width() - 2 * kClientLeft, kClientTop - kClientLeft - 1),
      titleBar);
}
