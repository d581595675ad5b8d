#include "platform/x11_connection.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr) {
    return nullptr;
  }
  return x11->connection();
}
