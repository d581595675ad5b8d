// The move sound's audio stack, built as a module of its own: the program loads it with the
// first sound, on the sound thread, so a game whose sound stays off never loads Qt Multimedia and
// starts without it.
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

// Plays the wave file at utf8Path from its beginning, cutting off a sound still playing. The
// effect is a child of owner, which lives on the calling thread and deletes it with itself.
extern "C" Q_DECL_EXPORT void tolvaro_play_sound(QObject* owner, const char* utf8Path) {
  auto* effect = owner->findChild<QSoundEffect*>();
  if (effect == nullptr) {
    effect = new QSoundEffect(owner);
  }
  const QUrl source = QUrl::fromLocalFile(QString::fromUtf8(utf8Path));
  if (effect->source() != source) {
    effect->setSource(source);  // loads in the background; play() waits for it
  }
  effect->stop();
  effect->play();
}
