// The move sound on Windows: the system's own asynchronous wave player. PlaySound returns at
// once, plays the file on the system's audio thread, and a new sound cuts off the one still
// playing. SND_NODEFAULT keeps a missing or unplayable file silent instead of the default beep.
#include <string>

#include "platform/sound_player.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// mmsystem.h needs the types of windows.h first.
#include <mmsystem.h>

SoundPlayer::~SoundPlayer() {
  // Stops a sound still playing, so that none outlives the window that started it.
  PlaySoundW(nullptr, nullptr, 0);
}

// The system's player has no thread of ours to leave behind.
bool SoundPlayer::ThreadAbandoned() {
  return false;
}

void SoundPlayer::Play(const QString& path) {
  // The wide form takes any folder name, also one outside the system's ANSI code page.
  const std::wstring widePath = path.toStdWString();
  PlaySoundW(widePath.c_str(), nullptr, SND_ASYNC | SND_NODEFAULT | SND_FILENAME);
}
