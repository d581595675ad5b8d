// Starting other programs: a program by its path, and a web page in the desktop's browser.
// Neither waits for what it starts.
#pragma once

#include <string>

class Launcher {
 public:
  virtual ~Launcher() = default;

  // Starts the program at path with no arguments. The path is the program itself, blanks and
  // all: it is never split into words or read by a shell. False when nothing was started.
  virtual bool StartProgram(const std::string& path) = 0;
  // Opens the address in the desktop's web browser. False when no browser took it.
  virtual bool OpenUrl(const std::string& url) = 0;
};

// Qt's detached process start and the desktop's URL handling.
class QtLauncher final : public Launcher {
 public:
  bool StartProgram(const std::string& path) override;
  bool OpenUrl(const std::string& url) override;
};
