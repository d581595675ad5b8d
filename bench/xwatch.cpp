// Starts a program on the X server of $DISPLAY and measures it from outside, as a player would see
// it, then ends it. Prints one line of key=value results:
//
//   mapped_ms      from just before fork to the MapNotify of its top-level window
//   map_cpu_ms     CPU time of its threads until then
//   last_paint_ms  from just before fork to the last damage of that window in the first
//                  1.5 s after mapping
//   paints         repaints in that time (damage events less than 5 ms apart count as one)
//   hwm_kb rss_kb anon_kb   VmHWM, VmRSS and RssAnon 2 s after mapping
//   cpu_ms         CPU time of its live threads so far, from their scheduler statistics
//   cpu_ticks_ms   user + system time of all its threads so far, ended ones too, in clock ticks
//   threads        its threads 2 s after mapping
//   rest_cpu_us rest_cpu_ms rest_ctxsw rest_paints   over the following rest period: CPU time
//                  (from the threads' scheduler statistics, and from clock ticks), voluntary and
//                  involuntary context switches summed over all threads, repaints
//   drop_ms drop_ok   with --drag only: a real drag of the game's marble from cell 10 to cell 24,
//                  the time from the button release to the first damage after it, and whether
//                  the jumped marble's pixel changed
//
//   xwatch [--drag] [--rest SECONDS] -- PROGRAM [ARGUMENT...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include "proc_status.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "xwatch: %s\n", message.c_str());
  std::exit(2);
}

// ---- /proc readings ------------------------------------------------------------------------

long StatusField(pid_t pid, const char* name) {
  return ProcStatusField("/proc/" + std::to_string(pid) + "/status", name);
}

// utime + stime of the whole process, dead threads included, in clock ticks.
long CpuTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) {
    return -1;
  }
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  long utime = 0;
  long stime = 0;
  // Fields after the command name start at field 3 (state); utime and stime are 14 and 15.
  for (int number = 3; number <= 15 && fields >> field; ++number) {
    if (number == 14) {
      utime = std::strtol(field.c_str(), nullptr, 10);
    } else if (number == 15) {
      stime = std::strtol(field.c_str(), nullptr, 10);
    }
  }
  return utime + stime;
}

struct ThreadCounters {
  long long runNs = 0;  // time on the CPU
  long long switches = 0;
};

// Per live thread of the process, by thread id.
std::map<long, ThreadCounters> Threads(pid_t pid) {
  std::map<long, ThreadCounters> threads;
  const std::string taskDir = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(taskDir.c_str());
  if (dir == nullptr) {
    return threads;
  }
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') {
      continue;
    }
    const long tid = std::strtol(entry->d_name, nullptr, 10);
    ThreadCounters counters;
    std::ifstream schedstat(taskDir + "/" + entry->d_name + "/schedstat");
    schedstat >> counters.runNs;
    std::ifstream status(taskDir + "/" + entry->d_name + "/status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
          line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
        counters.switches += std::strtoll(line.c_str() + line.find(':') + 1, nullptr, 10);
      }
    }
    threads[tid] = counters;
  }
  closedir(dir);
  return threads;
}

long long RunNs(const std::map<long, ThreadCounters>& threads) {
  long long sum = 0;
  for (const auto& [tid, counters] : threads) {
    sum += counters.runNs;
  }
  return sum;
}

// What the threads alive at the end did since the start; a thread born in between counts whole.
ThreadCounters Difference(const std::map<long, ThreadCounters>& before,
                          const std::map<long, ThreadCounters>& after) {
  ThreadCounters sum;
  for (const auto& [tid, end] : after) {
    const auto start = before.find(tid);
    const ThreadCounters begin = start == before.end() ? ThreadCounters{} : start->second;
    sum.runNs += end.runNs - begin.runNs;
    sum.switches += end.switches - begin.switches;
  }
  return sum;
}

// ---- the X side ------------------------------------------------------------------------------

// The DAMAGE extension's request code. Tracking starts on every top-level window as it is
// created, and a window may be gone again, or be one that takes input only, by the time the
// server reads the request: the server then refuses it, which is no fault of the measure.
int damageRequest = 0;

int IgnoreRefusedDamage(Display* display, XErrorEvent* error) {
  if (error->request_code == damageRequest &&
      (error->error_code == BadWindow || error->error_code == BadMatch)) {
    return 0;
  }
  char text[256];
  XGetErrorText(display, error->error_code, text, sizeof text);
  Fail(std::string("X error: ") + text);
  return 0;
}

class Watcher {
 public:
  explicit Watcher(Display* display) : display_(display) {
    int errorBase = 0;
    if (!XDamageQueryExtension(display_, &damageEventBase_, &errorBase)) {
      Fail("the X server has no DAMAGE extension");
    }
    int firstEvent = 0;
    int firstError = 0;
    XQueryExtension(display_, "DAMAGE", &damageRequest, &firstEvent, &firstError);
    XSetErrorHandler(IgnoreRefusedDamage);
    int major = 0;
    int minor = 0;
    int eventBase = 0;
    if (!XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor)) {
      Fail("the X server has no XTEST extension");
    }
    root_ = DefaultRootWindow(display_);
    XSelectInput(display_, root_, SubstructureNotifyMask);
    XSync(display_, False);
  }

  // The program whose CPU time is read when its window maps.
  void Watch(pid_t pid) { pid_ = pid; }

  Window window() const { return window_; }
  double mappedAt() const { return mappedAt_; }
  long long cpuNsAtMap() const { return cpuNsAtMap_; }
  // Arrival times of the damage events of the watched window.
  const std::vector<double>& damageTimes() const { return damageTimes_; }

  // Handles X events until the deadline or until done() says so.
  void RunUntil(double deadline, const std::function<bool()>& done = {}) {
    const int fd = ConnectionNumber(display_);
    for (;;) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        Handle(event);
      }
      if (done && done()) {
        return;
      }
      const double left = deadline - NowMs();
      if (left <= 0) {
        return;
      }
      const auto ns = static_cast<long long>(left * 1e6);
      const timespec timeout{static_cast<time_t>(ns / 1000000000),
                             static_cast<long>(ns % 1000000000)};
      pollfd wait{fd, POLLIN, 0};
      if (ppoll(&wait, 1, &timeout, nullptr) < 0 && errno != EINTR) {
        Fail(std::string("poll: ") + std::strerror(errno));
      }
    }
  }

  // The pixel at (x, y) of the watched window.
  unsigned long Pixel(int x, int y) const {
    XImage* image = XGetImage(display_, window_, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
      return ~0UL;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
  }

  // The watched window's corner on the screen.
  void Corner(int& x, int& y) const {
    Window child = None;
    XTranslateCoordinates(display_, window_, root_, 0, 0, &x, &y, &child);
  }

 private:
  void Handle(const XEvent& event) {
    if (event.type == CreateNotify) {
      const XCreateWindowEvent& created = event.xcreatewindow;
      if (created.parent == root_ && !created.override_redirect) {
        // Tracking starts before the window is mapped, so that its first paint cannot be missed.
        damages_[created.window] =
            XDamageCreate(display_, created.window, XDamageReportRawRectangles);
      }
    } else if (event.type == MapNotify) {
      const XMapEvent& mapped = event.xmap;
      if (window_ == None && mapped.event == root_ && !mapped.override_redirect) {
        mappedAt_ = NowMs();
        cpuNsAtMap_ = RunNs(Threads(pid_));
        window_ = mapped.window;
        if (damages_.find(window_) == damages_.end()) {
          damages_[window_] = XDamageCreate(display_, window_, XDamageReportRawRectangles);
        }
      }
    } else if (event.type == damageEventBase_ + XDamageNotify) {
      const auto* damage = reinterpret_cast<const XDamageNotifyEvent*>(&event);
      if (window_ != None && damage->drawable == window_) {
        damageTimes_.push_back(NowMs());
      }
    }
  }

  Display* display_;
  Window root_ = None;
  int damageEventBase_ = 0;
  std::map<Window, Damage> damages_;
  Window window_ = None;
  double mappedAt_ = 0;
  pid_t pid_ = 0;
  long long cpuNsAtMap_ = 0;
  std::vector<double> damageTimes_;
};

// Damage events closer than this to the one before belong to the same repaint.
constexpr double kSameRepaintMs = 5;

int Repaints(const std::vector<double>& times, double from, double to) {
  int repaints = 0;
  double last = -1e18;
  for (const double t : times) {
    if (t >= from && t < to) {
      if (t - last > kSameRepaintMs) {
        ++repaints;
      }
      last = t;
    }
  }
  return repaints;
}

bool Exited(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == pid;
}

void End(pid_t pid) {
  kill(pid, SIGTERM);
  const double deadline = NowMs() + 2000;
  while (NowMs() < deadline) {
    if (Exited(pid)) {
      return;
    }
    usleep(10000);
  }
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

// A left-button drag of the marble on cell 10 to the hole on cell 24, jumping cell 17, with the
// pointer on the middles of the 32 x 32 images. Returns the time from the release to the first
// damage after it, or -1, and whether the jumped marble's pixel changed.
struct DropResult {
  double ms = -1;
  bool changed = false;
};

DropResult Drag(Display* display, Watcher& watcher) {
  // Client area at (3, 27) in the window; cell 10's image at (224, 94), cell 24's at (224, 194).
  constexpr int kClientLeft = 3;
  constexpr int kClientTop = 27;
  int left = 0;
  int top = 0;
  watcher.Corner(left, top);
  const int fromX = left + kClientLeft + 240;
  const int fromY = top + kClientTop + 110;
  const int toY = top + kClientTop + 210;
  const int jumpedX = kClientLeft + 240;
  const int jumpedY = kClientTop + 160;

  auto pause = [&](double ms) { watcher.RunUntil(NowMs() + ms); };
  XTestFakeMotionEvent(display, -1, fromX, fromY, CurrentTime);
  XSync(display, False);
  pause(100);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XSync(display, False);
  pause(100);
  constexpr int kSteps = 6;
  for (int step = 1; step <= kSteps; ++step) {
    XTestFakeMotionEvent(display, -1, fromX, fromY + (toY - fromY) * step / kSteps, CurrentTime);
    XSync(display, False);
    pause(20);
  }
  // Let the repaints of the drag itself end: 200 ms without damage, 3 s at most.
  const double settleDeadline = NowMs() + 3000;
  watcher.RunUntil(settleDeadline, [&] {
    const auto& times = watcher.damageTimes();
    const double lastDamage = times.empty() ? 0 : times.back();
    return NowMs() - lastDamage > 200;
  });

  DropResult result;
  const unsigned long before = watcher.Pixel(jumpedX, jumpedY);
  const std::size_t seen = watcher.damageTimes().size();
  const double released = NowMs();
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XFlush(display);
  watcher.RunUntil(released + 1000, [&] { return watcher.damageTimes().size() > seen; });
  if (watcher.damageTimes().size() > seen) {
    result.ms = watcher.damageTimes()[seen] - released;
  }
  pause(300);
  result.changed = watcher.Pixel(jumpedX, jumpedY) != before;
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  bool drag = false;
  double restSeconds = 10;
  int first = 1;
  for (; first < argc; ++first) {
    const std::string arg = argv[first];
    if (arg == "--drag") {
      drag = true;
    } else if (arg == "--rest" && first + 1 < argc) {
      restSeconds = std::strtod(argv[++first], nullptr);
    } else if (arg == "--") {
      ++first;
      break;
    } else {
      break;
    }
  }
  if (first >= argc) {
    std::fprintf(stderr, "usage: xwatch [--drag] [--rest SECONDS] -- PROGRAM [ARGUMENT...]\n");
    return 2;
  }

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    Fail("cannot open the display");
  }
  fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
  Watcher watcher(display);

  const double start = NowMs();
  const pid_t pid = fork();
  if (pid < 0) {
    Fail("fork failed");
  }
  if (pid == 0) {
    execvp(argv[first], argv + first);
    std::fprintf(stderr, "xwatch: cannot run %s: %s\n", argv[first], std::strerror(errno));
    _exit(127);
  }
  watcher.Watch(pid);

  bool exited = false;
  auto mappedOrGone = [&] {
    exited = exited || Exited(pid);
    return watcher.window() != None || exited;
  };
  watcher.RunUntil(start + 10000, mappedOrGone);
  if (watcher.window() == None) {
    if (!exited) {
      End(pid);
    }
    Fail(exited ? "the program ended before mapping a window" : "no window mapped in 10 s");
  }
  const double mapped = watcher.mappedAt();

  auto gone = [&] {
    exited = exited || Exited(pid);
    return exited;
  };
  constexpr double kPaintWindowMs = 1500;
  constexpr double kSampleAfterMs = 2000;
  watcher.RunUntil(mapped + kSampleAfterMs, gone);
  if (exited) {
    Fail("the program ended within 2 s of mapping");
  }
  const std::vector<double> startup = watcher.damageTimes();
  double lastPaint = -1;
  for (const double t : startup) {
    if (t <= mapped + kPaintWindowMs) {
      lastPaint = t;
    }
  }
  const int startupPaints = Repaints(startup, start, mapped + kPaintWindowMs);

  const long hwm = StatusField(pid, "VmHWM");
  const long rss = StatusField(pid, "VmRSS");
  const long anon = StatusField(pid, "RssAnon");
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  const long ticksAtSample = CpuTicks(pid);
  const auto threadsAtSample = Threads(pid);
  const double restStart = NowMs();

  watcher.RunUntil(restStart + restSeconds * 1000, gone);
  if (exited) {
    Fail("the program ended while at rest");
  }
  const double restEnd = NowMs();
  const auto threadsAfterRest = Threads(pid);
  const long ticksAfterRest = CpuTicks(pid);
  const ThreadCounters rest = Difference(threadsAtSample, threadsAfterRest);
  const int restPaints = Repaints(watcher.damageTimes(), restStart, restEnd);
  const auto restDamage = std::count_if(watcher.damageTimes().begin(), watcher.damageTimes().end(),
                                        [&](double t) { return t >= restStart && t < restEnd; });

  DropResult drop;
  if (drag) {
    drop = Drag(display, watcher);
  }
  End(pid);

  std::printf(
      "mapped_ms=%.1f map_cpu_ms=%.1f last_paint_ms=%.1f paints=%d hwm_kb=%ld rss_kb=%ld "
      "anon_kb=%ld cpu_ms=%.1f cpu_ticks_ms=%ld threads=%zu rest_cpu_us=%lld rest_cpu_ms=%ld "
      "rest_ctxsw=%lld rest_paints=%d "
      "rest_damage=%ld",
      mapped - start, static_cast<double>(watcher.cpuNsAtMap()) / 1e6,
      lastPaint < 0 ? -1.0 : lastPaint - start, startupPaints, hwm, rss, anon,
      static_cast<double>(RunNs(threadsAtSample)) / 1e6, ticksAtSample * 1000 / ticksPerSecond,
      threadsAtSample.size(), rest.runNs / 1000,
      (ticksAfterRest - ticksAtSample) * 1000 / ticksPerSecond, rest.switches, restPaints,
      static_cast<long>(restDamage));
  if (drag) {
    std::printf(" drop_ms=%.2f drop_ok=%d", drop.ms, drop.changed ? 1 : 0);
  }
  std::printf("\n");
  XCloseDisplay(display);
  return 0;
}
