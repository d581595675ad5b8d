#include "platform/sound_player.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QThread>

namespace {

using PlayFunction = void (*)(QObject* owner, const char* utf8Path);

// The audio module beside the program; without it the game is silent. It stays loaded until the
// program ends.
PlayFunction LoadSoundModule() {
  QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/tolvaro_sound"));
  return reinterpret_cast<PlayFunction>(module.resolve("tolvaro_play_sound"));
}

// Runs on the sound thread, the only one that loads the module.
void PlayOn(QObject* worker, const QString& path) {
  // A folder or a missing file has nothing to play; the effect would only report an error.
  if (!QFileInfo(path).isFile()) {
    return;
  }
  static const PlayFunction play = LoadSoundModule();
  if (play != nullptr) {
    play(worker, path.toUtf8().constData());
  }
}

}  // namespace

SoundPlayer::~SoundPlayer() {
  if (thread_ != nullptr) {
    // The sound effect belongs to the sound thread and is deleted there, while its loop still runs.
    QObject* worker = worker_;
    QMetaObject::invokeMethod(
        worker_, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
    delete thread_;
  }
}

void SoundPlayer::Play(const QString& path) {
  if (thread_ == nullptr) {
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("sound"));
    worker_ = new QObject;
    worker_->moveToThread(thread_);
    thread_->start();
  }
  QObject* worker = worker_;
  QMetaObject::invokeMethod(
      worker_, [worker, path] { PlayOn(worker, path); }, Qt::QueuedConnection);
}
