// What the window's first paint takes longest over, made ahead on threads of their own while the
// window is built and shown: the picture files decoded for the screen's pixel ratio (the image
// plugins loaded on the way), and the count label's texts drawn (count_pictures.h), for which the
// fonts are listed (the system's font configuration read first). The first paint takes those
// pictures; Qt's own listing of the fonts waits for the thread's, so nothing is made twice.
#pragma once

#include <future>

class FirstFrameAhead {
 public:
  // Once the application is up and before the window is built: before, the threads would slow
  // Qt's own start-up, which the window's mapping waits for.
  FirstFrameAhead();
  // Waits for the threads, which therefore never outlive the application.
  ~FirstFrameAhead();

  FirstFrameAhead(const FirstFrameAhead&) = delete;
  FirstFrameAhead& operator=(const FirstFrameAhead&) = delete;

 private:
  std::future<void> pictures_;
  std::future<void> fonts_;
};
