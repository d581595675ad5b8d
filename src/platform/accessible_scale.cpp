/*
 * Takes the widget's own device pixel ratio, 1.5 at 150 %.
 */
#include "platform/accessible_scale.h"

#include <QWidget>

double ScreenReaderPixelRatio(const QWidget* widget) {
  return widget->devicePixelRatioF();
}
