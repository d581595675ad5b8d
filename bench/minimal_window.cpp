// The least a Qt Widgets program needs to show a window like the game's: a frameless 520 x 520
// top-level window with 66 small image widgets and a 14-entry menu that is built but never shown.
// The benchmark measures it beside the game as the floor that Qt allows.
#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);

  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setWindowTitle(QStringLiteral("Minimal"));
  window.setFixedSize(520, 520);

  QPixmap first(32, 32);
  first.fill(QColor(40, 90, 200));
  QPixmap second(32, 32);
  second.fill(QColor(120, 120, 120));
  constexpr int kImages = 66;
  for (int i = 0; i < kImages; ++i) {
    auto* image = new QLabel(&window);
    image->setPixmap(i % 2 == 0 ? first : second);
    image->setGeometry(20 + (i % 11) * 44, 40 + (i / 11) * 70, 32, 32);
  }

  QMenu menu(&window);
  constexpr int kEntries = 14;
  for (int i = 0; i < kEntries; ++i) {
    if (i % 4 == 3) {
      menu.addSeparator();
    } else {
      menu.addAction(QStringLiteral("Entry %1").arg(i));
    }
  }

  window.show();
  return QApplication::exec();
}
