#include "platform/sound_player.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

namespace {

// Runs on the sound thread.
void PlayOn(QObject* worker, const QString& path) {
  // A folder or a missing file has nothing to play; the effect would only report an error.
  if (!QFileInfo(path).isFile()) {
    return;
  }
  auto* effect = worker->findChild<QSoundEffect*>();
  if (effect == nullptr) {
    effect = new QSoundEffect(worker);
  }
  const QUrl source = QUrl::fromLocalFile(path);
  if (effect->source() != source) {
    effect->setSource(source);  // loads in the background; play() waits for it
  }
  effect->stop();
  effect->play();
}

}  // namespace

SoundPlayer::~SoundPlayer() {
  if (thread_ != nullptr) {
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
    QObject::connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start();
  }
  QObject* worker = worker_;
  QMetaObject::invokeMethod(
      worker_, [worker, path] { PlayOn(worker, path); }, Qt::QueuedConnection);
}
