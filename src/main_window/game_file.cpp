#include "main_window/game_file.h"

#include <QFile>
#include <QFileInfo>

#include "main_window/window_texts.h"
#include "rules/notation.h"

std::variant<std::string, UnreadableFile> ReadGameFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) {
    return UnreadableFile{window_texts::kFileMissing};
  }
  if (info.isDir()) {
    return UnreadableFile{window_texts::kFileIsFolder};
  }
  if (!info.isFile()) {
    return UnreadableFile{window_texts::kFileNotPlain};
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return UnreadableFile{info.isReadable() ? window_texts::kFileReadFailed
                                            : window_texts::kFileNotReadable};
  }
  const QByteArray bytes = file.read(static_cast<qint64>(kNotationMaxBytes) + 1);
  if (file.error() != QFileDevice::NoError) {
    return UnreadableFile{window_texts::kFileReadFailed};
  }
  return bytes.toStdString();
}
