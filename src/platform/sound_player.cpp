#include "platform/sound_player.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const QString& path) {
  // A folder or a missing file has nothing to play; the effect would only report an error.
  if (!QFileInfo(path).isFile()) {
    return;
  }
  if (!effect_) {
    effect_ = std::make_unique<QSoundEffect>();
  }
  const QUrl source = QUrl::fromLocalFile(path);
  if (effect_->source() != source) {
    effect_->setSource(source);  // loads in the background; play() waits for it
  }
  effect_->stop();
  effect_->play();
}
