#pragma once
// A fake clock for a window's timers: a test moves it on, and each of the
// window's QTimers ticks whenever its interval has passed on this clock
// since it was started or last ticked, in the order of the clock. The real
// timers are left running on their long intervals and never reach them.

#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <climits>
#include <vector>

namespace zax::test {

class FakeTimerClock {
 public:
  /// Watches every timer of `window` that carries a name.
  explicit FakeTimerClock(QObject& window) {
    for (QTimer* timer : window.findChildren<QTimer*>()) {
      if (!timer->objectName().isEmpty()) timers_.push_back({timer, false, 0});
    }
    noteStarts();
  }

  /// Moves the clock on by `ms`, ticking every timer that falls due.
  void advance(int ms) {
    noteStarts();  // what the test did since the last move started now
    const long end = now_ + ms;
    for (;;) {
      Watched* next = nullptr;
      for (Watched& watched : timers_) {
        if (!watched.running) continue;
        if (!next || due(watched) < due(*next)) next = &watched;
      }
      if (!next || due(*next) > end) break;
      now_ = due(*next);
      QTimer* timer = next->timer;
      QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
      // A tick starts the count again, and so does a new interval.
      next->startedAt = now_;
      noteStarts();
    }
    now_ = end;
  }

  /// The fake time in ms since the clock was made.
  long now() const { return now_; }

 private:
  struct Watched {
    QPointer<QTimer> timer;
    bool running;
    long startedAt;
  };

  static long due(const Watched& watched) { return watched.startedAt + watched.timer->interval(); }

  void noteStarts() {
    for (Watched& watched : timers_) {
      const bool active = watched.timer && watched.timer->isActive();
      if (active && !watched.running) watched.startedAt = now_;
      watched.running = active;
    }
  }

  std::vector<Watched> timers_;
  long now_ = 0;
};

}  // namespace zax::test
