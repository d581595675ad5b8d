/*
 * Hands both requests to Qt and returns its word on whether the start succeeded.
 */
#include "platform/launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QString>
#include <QUrl>

bool QtLauncher::StartProgram(const std::string& path) {
  // An empty path counts as nothing started.
  if (path.empty()) {
    return false;
  }
  return QProcess::startDetached(QString::fromStdString(path), QStringList());
}

bool QtLauncher::OpenUrl(const std::string& url) {
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}
