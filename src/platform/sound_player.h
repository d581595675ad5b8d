// Plays a wave file without blocking: the stand-in for the desktop's asynchronous wave player.
// The audio stack lives on a thread of its own, started with the first sound, and in a module of
// its own (tolvaro_sound, beside the program) that this thread loads: a game that never turns the
// sound on never starts or loads either, and loading the module, connecting to the sound server or
// reading the file can never hold up the move on the screen, nor the end of the program.
#pragma once

#include <QString>

class QObject;
class QThread;

class SoundPlayer {
 public:
  SoundPlayer() = default;
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Starts the file from its beginning, cutting off a sound still playing, and returns at once.
  // A missing, empty or unreadable file is silence.
  void Play(const QString& path);

  // Whether a player's end left its thread stuck in the audio stack. The program then ends at
  // once instead of running the stack's clean-up (which would wait on that thread).
  static bool ThreadAbandoned();

 private:
  QThread* thread_ = nullptr;
  QObject* worker_ = nullptr;  // lives on thread_, owns the sound effect
};
