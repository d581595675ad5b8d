// Places as a screen reader takes them: in its own pixels, which differ from the widgets' logical
// ones on a scaled display. And the accessible interfaces of plain widgets of the window that
// give their place so.
#pragma once

#include <QAccessibleWidget>
#include <QPoint>
#include <QRect>

class QWidget;

QRect ToReaderPixels(const QWidget* widget, const QRect& logical);
QPoint FromReaderPixels(const QWidget* widget, QPoint point);
// The widget's rectangle on the screen, in logical pixels.
QRect GlobalRect(const QWidget* widget);

// A widget of the window read with its place in the screen reader's pixels.
class ReaderPlacedWidget : public QAccessibleWidget {
 public:
  ReaderPlacedWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  QRect rect() const override;
};

// A top-level widget read as a window (a plain one reads as a mere pane).
class WindowAccessible : public ReaderPlacedWidget {
 public:
  explicit WindowAccessible(QWidget* window) : ReaderPlacedWidget(window, QAccessible::Window) {}

  // The window's own child under the point, or nothing on the window's own drawing.
  QAccessibleInterface* childAt(int x, int y) const override;
};
