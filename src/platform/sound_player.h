// Plays a wave file without blocking: the stand-in for the desktop's asynchronous wave player.
// Nothing of the audio stack is touched before the first sound, so a game that never turns the
// sound on never loads it.
#pragma once

#include <memory>

#include <QString>

class QSoundEffect;

class SoundPlayer {
 public:
  SoundPlayer();
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Starts the file from its beginning, cutting off a sound still playing. A missing, empty or
  // unreadable file is silence.
  void Play(const QString& path);

 private:
  std::unique_ptr<QSoundEffect> effect_;
};
