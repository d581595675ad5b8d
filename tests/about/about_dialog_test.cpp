// The About dialog on the offscreen platform: its texts and colours, its layout at 96 dots per
// inch and scaled, its keys and focus, the link label, System Info with and without a registry, and
// a fresh dialog on every opening.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "about/about_dialog.h"
#include "about/globe_picture.h"
#include "about/wrapping_label.h"
#include "picture_files.h"
#include "platform/launcher.h"

namespace {

class RecordingLauncher : public Launcher {
 public:
  bool StartProgram(const std::string& path) override {
    programs.push_back(path);
    return true;
  }
  bool OpenUrl(const std::string& url) override {
    urls.push_back(url);
    return true;
  }

  std::vector<std::string> programs;
  std::vector<std::string> urls;
};

class RecordingMessages : public MessageShower {
 public:
  void ShowMessage(const std::string& text, const std::string& /*title*/) override {
    shown.push_back(text);
  }

  std::vector<std::string> shown;
};

QColor TextColour(const QWidget* widget) {
  return widget->palette().color(QPalette::WindowText);
}

// Straight to the dialog's window: a move by screen position could reach another window there.
void MoveTo(const QWidget& dialog, const QPoint& position) {
  QTest::mouseMove(dialog.windowHandle(), position);
}

QPoint CentreOf(const QWidget* widget) {
  return widget->geometry().center();
}

QByteArray AssetBytes(const char* name) {
  QFile file(QStringLiteral(TOLVARO_ASSETS_DIR "/") + QString::fromLatin1(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class AboutDialogTest : public QObject {
  Q_OBJECT

 private:
  RecordingLauncher launcher_;
  RecordingMessages messages_;

  // A dialog that records what it would start and show; the registry is the machine's, which
  // here has no keys.
  std::unique_ptr<AboutDialog> MakeDialog() {
    launcher_ = RecordingLauncher();
    messages_ = RecordingMessages();
    return std::make_unique<AboutDialog>(
        nullptr, AboutServices{.launcher = &launcher_, .messages = &messages_});
  }

  static void ShowActive(QWidget& dialog) {
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
  }

  template <typename T>
  static T* Child(const QWidget& dialog, const char* name) {
    T* child = dialog.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) {
      qFatal("no child %s", name);
    }
    return child;
  }

 private slots:
  void initTestCase() {
    // The layout below is the one of a 96 dpi screen: scale 1.
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), 96.0);
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96.0);
  }

  void showsTitleVersionAndTexts() {
    const auto dialog = MakeDialog();
    QCOMPARE(dialog->objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("关于"));
    QCOMPARE(Child<QLabel>(*dialog, "lblTitle")->text(), QStringLiteral("Tolvaro"));
    QCOMPARE(Child<QLabel>(*dialog, "lblVersion")->text(), QStringLiteral("Version 3.6.0"));
    QCOMPARE(Child<QLabel>(*dialog, "lblDescription")->text(),
             QStringLiteral("Tolvaro是单人棋类游戏。玩法类似于跳棋，但被跳过的棋子将被吃掉。"
                            "游戏目标是用最少的步数使棋盘上只剩一个棋子，并处在棋盘中央。"));
    const QLabel* copyright = Child<QLabel>(*dialog, "lblCopyright");
    QVERIFY(copyright->text().startsWith(QStringLiteral("Copyright © ")));
    QVERIFY(copyright->text().endsWith(QStringLiteral("Tolvaro Games")));
    QCOMPARE(copyright->toolTip(), QStringLiteral("https://tolvaro.example/"));
    const QString notice = Child<QLabel>(*dialog, "lblDisclaimer")->text();
    QCOMPARE(notice.size(), 49);
    QVERIFY(notice.contains(QStringLiteral("著作权法")));
    QCOMPARE(Child<QPushButton>(*dialog, "cmdOK")->text(), QStringLiteral("OK"));
    QCOMPARE(Child<QPushButton>(*dialog, "cmdSysInfo")->text(), QStringLiteral("&System Info..."));
  }

  void showsTheGlobeAndItsColours() {
    const auto dialog = MakeDialog();
    // The globe's corners are transparent, in the window icon as in the picture box.
    QCOMPARE(dialog->windowIcon().pixmap(QSize(32, 32)).toImage().pixelColor(0, 0).alpha(), 0);
    const QLabel* picture = Child<QLabel>(*dialog, "picIcon");
    QCOMPARE(picture->pixmap().size(), QSize(32, 32));
    QCOMPARE(picture->palette().color(QPalette::Window), QColor(224, 224, 224));
    QCOMPARE(picture->frameShadow(), QFrame::Sunken);

    const QLabel* title = Child<QLabel>(*dialog, "lblTitle");
    // The family asked for, whatever the system substitutes for it where it has none.
    QCOMPARE(title->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(title->font().pointSize(), 12);
    QCOMPARE(title->font().weight(), QFont::Weight(700));

    // The etched rule as drawn: grey over white, the background around it.
    ShowActive(*dialog);
    const QImage image = dialog->grab().toImage();
    const QColor background = dialog->palette().color(QPalette::Window);
    QCOMPARE(image.pixelColor(200, 161), background);
    QCOMPARE(image.pixelColor(200, 162), QColor(128, 128, 128));
    QCOMPARE(image.pixelColor(200, 163), QColor(255, 255, 255));
    QCOMPARE(image.pixelColor(200, 164), QColor(255, 255, 255));
    QCOMPARE(image.pixelColor(200, 165), background);
    // The picture's grey shows in the globe's transparent corner.
    QCOMPARE(image.pixelColor(16 + 2, 16 + 2), QColor(224, 224, 224));
  }

  // The About globe is the window's 32 x 32 globe with its black outline drawn blue and the same
  // mask: in its file, in the picture box and in the dialog's window icon.
  void theGlobeIsTheIconsWithItsOutlineBlue_data() {
    QTest::addColumn<QImage>("about");
    QTest::newRow("file") << IconImageWithMask(AssetBytes("about_globe.ico"));
    const auto dialog = MakeDialog();
    QTest::newRow("picture box") << Child<QLabel>(*dialog, "picIcon")->pixmap().toImage();
    QTest::newRow("window icon") << dialog->windowIcon().pixmap(QSize(32, 32)).toImage();
  }
  void theGlobeIsTheIconsWithItsOutlineBlue() {
    QFETCH(QImage, about);
    const QImage globe = QImage::fromData(AssetBytes("globe.ico"), "ico");
    QCOMPARE(globe.size(), QSize(32, 32));
    QCOMPARE(about.size(), QSize(32, 32));
    int outline = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const QRgb drawn = globe.pixel(x, y);
        const QRgb shown = about.pixel(x, y);
        const QString where = QStringLiteral("(%1, %2)").arg(x).arg(y);
        QVERIFY2((qAlpha(drawn) == 255) == (qAlpha(shown) == 255), qPrintable(where));
        if (qAlpha(drawn) != 255) {
          continue;
        }
        const bool black = drawn == qRgb(0, 0, 0);
        outline += black ? 1 : 0;
        QVERIFY2(shown == (black ? qRgb(0, 0, 255) : drawn), qPrintable(where));
      }
    }
    // The disc's one-pixel outline: a ring of about 2 pi 16 pixels.
    QVERIFY(outline >= 80);
  }

  void theGlobesFileIsA24BitIconWithAMask() {
    const auto images = picture_files::ReadIcon(AssetBytes("about_globe.ico"));
    QCOMPARE(images.size(), std::size_t{1});
    QCOMPARE(QSize(images[0].width, images[0].height), QSize(32, 32));
    QCOMPARE(images[0].bitsPerPixel, 24);
    QVERIFY(images[0].mask);
  }

  // A system whose window-text and button-text colours differ from each other and from black
  // tells a label in the button-text colour from one in the window-text colour or in black.
  void labelsTakeTheirTextColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    const QColor buttonText(0, 0, 128);
    QTest::newRow("lblTitle") << "lblTitle" << QColor(64, 0, 0);
    QTest::newRow("lblVersion") << "lblVersion" << buttonText;
    QTest::newRow("lblDescription") << "lblDescription" << QColor(0, 0, 0);
    QTest::newRow("lblCopyright") << "lblCopyright" << buttonText;
    QTest::newRow("lblDisclaimer") << "lblDisclaimer" << QColor(0, 0, 0);
  }

  void labelsTakeTheirTextColours() {
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    const QPalette original = QApplication::palette();
    QPalette system = original;
    system.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    system.setColor(QPalette::WindowText, QColor(96, 96, 0));
    QApplication::setPalette(system);
    const auto dialog = MakeDialog();
    QApplication::setPalette(original);
    const QLabel* label = dialog->findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->foregroundRole(), QPalette::WindowText);
    QCOMPARE(TextColour(label), colour);
    // Opaque, on the dialog's own background.
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->palette().color(QPalette::Window), dialog->palette().color(QPalette::Window));
  }

  void isAFixedDialogWithoutMinimiseOrMaximise() {
    const auto dialog = MakeDialog();
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
  }

  void placesControlsWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("picIcon") << "picIcon" << QRect(16, 16, 36, 36);
    QTest::newRow("lblTitle") << "lblTitle" << QRect(80, 16, 273, 32);
    QTest::newRow("lblVersion") << "lblVersion" << QRect(80, 52, 273, 15);
    QTest::newRow("lblDescription") << "lblDescription" << QRect(80, 75, 273, 38);
    QTest::newRow("lblCopyright") << "lblCopyright" << QRect(80, 128, 273, 13);
    QTest::newRow("lblDisclaimer") << "lblDisclaimer" << QRect(17, 175, 258, 47);
    QTest::newRow("cmdOK") << "cmdOK" << QRect(283, 175, 98, 23);
    QTest::newRow("cmdSysInfo") << "cmdSysInfo" << QRect(284, 205, 97, 23);
    QTest::newRow("Line1(1)") << "Line1_1" << QRect(15, 162, 362, 1);
    QTest::newRow("Line1(0)") << "Line1_0" << QRect(16, 163, 361, 2);
  }

  void placesControlsWhereTheLayoutPutsThem() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    const auto dialog = MakeDialog();
    QCOMPARE(dialog->size(), QSize(391, 235));
    const QWidget* control = dialog->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), geometry);
  }

  void scalesWithTheScreensDotsPerInch() {
    // 120 dpi: scale 1.25. The picture box keeps fitting its 32 x 32 picture.
    AboutDialog dialog(nullptr, AboutServices{.launcher = &launcher_}, 1.25);
    QCOMPARE(dialog.size(), QSize(489, 294));
    QCOMPARE(Child<QWidget>(dialog, "cmdOK")->geometry(), QRect(354, 219, 122, 29));
    QCOMPARE(Child<QWidget>(dialog, "picIcon")->geometry(), QRect(20, 20, 36, 36));
  }

  void labelsShowTheirWholeText() {
    const auto dialog = MakeDialog();
    for (const char* name : {"lblVersion", "lblDescription", "lblCopyright", "lblDisclaimer"}) {
      const auto* label = Child<WrappingLabel>(*dialog, name);
      QVERIFY2(label->TextHeight() <= label->height(), name);
    }
    const QLabel* title = Child<QLabel>(*dialog, "lblTitle");
    QVERIFY(QFontMetrics(title->font()).height() <= title->height());
  }

  void focusAndTabOrder() {
    const auto dialog = MakeDialog();
    ShowActive(*dialog);
    QWidget* ok = Child<QWidget>(*dialog, "cmdOK");
    QWidget* sysInfo = Child<QWidget>(*dialog, "cmdSysInfo");
    QWidget* picture = Child<QWidget>(*dialog, "picIcon");
    QCOMPARE(QApplication::focusWidget(), ok);
    QVERIFY(Child<QPushButton>(*dialog, "cmdOK")->isDefault());
    for (QWidget* next : {sysInfo, picture, ok}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  void keys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("messages");
    QTest::newRow("Return on OK") << "cmdOK" << int(Qt::Key_Return) << true << 0;
    QTest::newRow("keypad Enter on OK") << "cmdOK" << int(Qt::Key_Enter) << true << 0;
    QTest::newRow("Esc on OK") << "cmdOK" << int(Qt::Key_Escape) << true << 0;
    QTest::newRow("Return on System Info") << "cmdSysInfo" << int(Qt::Key_Return) << false << 1;
    QTest::newRow("Esc on System Info") << "cmdSysInfo" << int(Qt::Key_Escape) << true << 0;
    QTest::newRow("Return on the picture") << "picIcon" << int(Qt::Key_Return) << true << 0;
    QTest::newRow("Esc on the picture") << "picIcon" << int(Qt::Key_Escape) << true << 0;
  }

  void keys() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, closes);
    QFETCH(int, messages);
    const auto dialog = MakeDialog();
    ShowActive(*dialog);
    QWidget* target = dialog->findChild<QWidget*>(focus);
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(dialog->isVisible(), !closes);
    QCOMPARE(int(messages_.shown.size()), messages);
    QVERIFY(launcher_.programs.empty());
  }

  void altSRunsSystemInfo() {
    const auto dialog = MakeDialog();
    ShowActive(*dialog);
    QTest::keyClick(dialog.get(), Qt::Key_S, Qt::AltModifier);
    // An access key clicks its button the way a mouse click would, after a short press.
    QTRY_COMPARE(int(messages_.shown.size()), 1);
    QVERIFY(dialog->isVisible());
  }

  void linkColoursFollowThePointer() {
    // A button-text colour of its own shows that the link starts in it, not in plain black.
    const QPalette original = QApplication::palette();
    QPalette palette = original;
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    QApplication::setPalette(palette);
    const auto dialog = MakeDialog();
    QApplication::setPalette(original);
    ShowActive(*dialog);
    const QLabel* link = Child<QLabel>(*dialog, "lblCopyright");
    const QPoint onLink = link->geometry().center();
    const QPoint onBackground(200, 120);
    QCOMPARE(dialog->childAt(onBackground), nullptr);
    const QColor green(0, 255, 0);
    const QColor black(0, 0, 0);

    QCOMPARE(TextColour(link), QColor(0, 0, 128));
    MoveTo(*dialog, onLink);
    QCOMPARE(TextColour(link), green);
    MoveTo(*dialog, onBackground);
    QCOMPARE(TextColour(link), black);
    MoveTo(*dialog, onLink);
    QCOMPARE(TextColour(link), green);
    // Straight onto other controls: no move over the background, so it stays green.
    MoveTo(*dialog, Child<QWidget>(*dialog, "lblDescription")->geometry().center());
    QCOMPARE(TextColour(link), green);
    MoveTo(*dialog, Child<QWidget>(*dialog, "cmdOK")->geometry().center());
    QCOMPARE(TextColour(link), green);
    // The etched rule is background.
    MoveTo(*dialog, QPoint(200, 162));
    QCOMPARE(TextColour(link), black);
  }

  void linkClickOpensTheMakersPage() {
    const auto dialog = MakeDialog();
    ShowActive(*dialog);
    QLabel* link = Child<QLabel>(*dialog, "lblCopyright");
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(10, 6));
    QCOMPARE(launcher_.urls, std::vector<std::string>{"https://tolvaro.example/"});
    QVERIFY(dialog->isVisible());
    // A right click is no click on the link.
    QTest::mouseClick(link, Qt::RightButton, Qt::NoModifier, QPoint(10, 6));
    QCOMPARE(launcher_.urls.size(), std::size_t{1});
  }

  void systemInfoWithoutRegistryShowsTheMessage() {
    // The machine's registry (none here) and the real message box.
    RecordingLauncher launcher;
    AboutDialog dialog(nullptr, AboutServices{.launcher = &launcher});
    ShowActive(dialog);
    QPushButton* sysInfo = Child<QPushButton>(dialog, "cmdSysInfo");
    for (int click = 0; click < 2; ++click) {
      QString title;
      QString text;
      QMessageBox::Icon icon = QMessageBox::Critical;
      QMessageBox::StandardButtons buttons;
      QWidget* parent = nullptr;
      QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr) {
          title = box->windowTitle();
          text = box->text();
          icon = box->icon();
          buttons = box->standardButtons();
          parent = box->parentWidget();
          box->button(QMessageBox::Ok)->click();
        }
      });
      QTest::mouseClick(sysInfo, Qt::LeftButton);
      QCOMPARE(title, QStringLiteral("Tolvaro"));
      QCOMPARE(text, QStringLiteral("System Information Is Unavailable At This Time"));
      QCOMPARE(icon, QMessageBox::NoIcon);
      QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
      QCOMPARE(parent, &dialog);
      QVERIFY(dialog.isVisible());
      QCOMPARE(Child<QLabel>(dialog, "lblVersion")->text(), QStringLiteral("Version 3.6.0"));
    }
    QVERIFY(launcher.programs.empty());
    QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
  }

  void eachOpeningIsAFreshModalDialogCentredOnTheMainWindow() {
    QWidget mainWindow(nullptr, Qt::Window | Qt::FramelessWindowHint);
    mainWindow.setGeometry(300, 200, 520, 520);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

    struct Opening {
      QPointer<QDialog> dialog;
      QColor linkAtStart;
      QColor linkAfterMove;
      QString version;
      QPoint centre;
      bool modal = false;
      QWidget* parent = nullptr;
    };
    std::vector<Opening> openings;
    for (int time = 0; time < 2; ++time) {
      Opening opening;
      QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
          return;
        }
        opening.dialog = dialog;
        QLabel* link = dialog->findChild<QLabel*>(QStringLiteral("lblCopyright"));
        opening.linkAtStart = TextColour(link);
        if (QTest::qWaitForWindowExposed(dialog)) {
          // Over the background first: Qt drops a move to where the pointer already is, and
          // the previous opening left it on the link.
          MoveTo(*dialog, QPoint(200, 120));
          MoveTo(*dialog, link->geometry().center());
        }
        opening.linkAfterMove = TextColour(link);
        opening.version = dialog->findChild<QLabel*>(QStringLiteral("lblVersion"))->text();
        opening.centre = CentreOf(dialog);
        opening.modal = dialog->windowModality() == Qt::ApplicationModal;
        opening.parent = dialog->parentWidget();
        QTest::keyClick(dialog, Qt::Key_Escape);
      });
      OpenAboutDialog(&mainWindow, AboutServices{.launcher = &launcher_});
      openings.push_back(opening);
    }
    const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
    for (const Opening& opening : openings) {
      // Closed means destroyed.
      QVERIFY(opening.dialog.isNull());
      QCOMPARE(opening.linkAtStart, buttonText);
      QCOMPARE(opening.linkAfterMove, QColor(0, 255, 0));
      QCOMPARE(opening.version, QStringLiteral("Version 3.6.0"));
      QVERIFY(opening.modal);
      QCOMPARE(opening.parent, &mainWindow);
      QVERIFY((opening.centre - CentreOf(&mainWindow)).manhattanLength() <= 2);
    }
  }

  void launcherStartsThePathAsOneProgram() {
    // Two programs: "run me" and "run". Were the path split at its blank, "run" would start.
    // Beside the test program rather than in /tmp, which may forbid running programs.
    QTemporaryDir folder(QCoreApplication::applicationDirPath() +
                         QStringLiteral("/launcher-XXXXXX"));
    QVERIFY(folder.isValid());
    for (const QString& name : {QStringLiteral("run me"), QStringLiteral("run")}) {
      QFile script(folder.filePath(name));
      QVERIFY(script.open(QIODevice::WriteOnly));
      script.write("#!/bin/sh\ntouch \"$0.ran\"\n");
      script.close();
      QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QtLauncher launcher;
    QVERIFY(launcher.StartProgram(folder.filePath(QStringLiteral("run me")).toStdString()));
    QTRY_VERIFY(QFile::exists(folder.filePath(QStringLiteral("run me.ran"))));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("run.ran"))));

    QVERIFY(!launcher.StartProgram(""));
    QVERIFY(!launcher.StartProgram(folder.filePath(QStringLiteral("missing")).toStdString()));
  }
};

QTEST_MAIN(AboutDialogTest)
#include "about_dialog_test.moc"
