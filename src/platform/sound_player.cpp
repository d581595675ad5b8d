#include "platform/sound_player.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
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

namespace {

// How long the end of the program waits for the sound thread to finish.
constexpr int kThreadEndWaitMs = 250;

// A sound thread that did not end in time, stuck in the audio stack (a sound server that accepts
// and never answers). It is left to the end of the process, which must not run the audio stack's
// clean-up under it.
QThread* abandonedThread = nullptr;

}  // namespace

SoundPlayer::~SoundPlayer() {
  if (thread_ == nullptr) {
    return;
  }
  // The sound effect belongs to the sound thread: it is deleted there, while the thread's loop
  // still runs, and the loop ends after it.
  QObject* worker = worker_;
  QMetaObject::invokeMethod(
      worker_,
      [worker] {
        delete worker;
        QThread::currentThread()->quit();
      },
      Qt::QueuedConnection);
  if (!thread_->wait(QDeadlineTimer(kThreadEndWaitMs))) {
    abandonedThread = thread_;
    return;
  }
  delete thread_;
}

bool SoundPlayer::ThreadAbandoned() {
  return abandonedThread != nullptr;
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
