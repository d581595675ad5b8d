#include "platform/start_up.h"

#include <cstdio>
#include <cstdlib>

#include <QString>
#include <QtGlobal>

void ChooseWindowingSystem() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
}

QByteArray StartUpWarningText(const QString& message) {
  return message.toLocal8Bit();
}

void EndWithStartUpFailure(const QByteArray& firstWarning, const QString& message) {
  const QByteArray reason = qEnvironmentVariableIsEmpty("DISPLAY") ? "DISPLAY is not set"
                            : firstWarning.isEmpty()               ? message.toLocal8Bit()
                                                                   : firstWarning;
  std::fprintf(stderr, "tolvaro: cannot open a display: %s\n", reason.constData());
  std::_Exit(EXIT_FAILURE);
}
