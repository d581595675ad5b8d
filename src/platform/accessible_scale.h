// How many of a screen reader's pixels make one logical pixel of a widget. Qt's bridge to the
// screen reader on Linux (AT-SPI) passes the widgets' logical places on unchanged, while the
// screen reader reads them as device pixels; the Windows bridge converts them itself.
#pragma once

class QWidget;

double ScreenReaderPixelRatio(const QWidget* widget);
