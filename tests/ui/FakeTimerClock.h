#pragma once
// A fake clock for a window's timers: a test moves it on, and each of the
// window's QTimers ticks whenever its interval has passed on this clock
// since it was started or last ticked, in the order of the clock. The real
// timers never reach their time as long as the test runs no event loop
// meanwhile (or their intervals are long). The steady clock the window
// reads, when given, moves with it.

#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <vector>

#include "desktop/SteadyClock.h"

namespace zax::test {

/// A steady clock that stands still until a test moves it.
class ManualSteadyClock final : public SteadyClock {
 public:
  Time now() const override { return now_; }
  void advance(std::chrono::milliseconds by) { now_ += by; }

 private:
  Time now_{std::chrono::hours(1)};
};

class FakeTimerClock {
 public:
  /// Watches every timer of `window` that carries a name; `steady`, when
  /// given, moves on with the clock.
  explicit FakeTimerClock(QObject& window, ManualSteadyClock* steady = nullptr) : steady_(steady) {
    for (QTimer* timer : window.findChildren<QTimer*>()) {
      if (!timer->objectName().isEmpty()) timers_.push_back({timer, 0, 0, 0});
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
        if (watched.id == 0) continue;
        if (!next || due(watched) < due(*next)) next = &watched;
      }
      if (!next || due(*next) > end) break;
      moveTo(std::max(now_, due(*next)));
      QTimer* timer = next->timer;
      QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
      // A tick starts the count again, and so does a start anew.
      next->startedAt = now_;
      noteStarts();
    }
    moveTo(end);
  }

  /// The fake time in ms since the clock was made.
  long now() const { return now_; }

 private:
  struct Watched {
    QPointer<QTimer> timer;
    int id;        // the running timer's id; 0: not running
    int interval;  // its interval when last looked at
    long startedAt;
  };

  static long due(const Watched& watched) { return watched.startedAt + watched.timer->interval(); }

  void moveTo(long time) {
    if (steady_) steady_->advance(std::chrono::milliseconds(time - now_));
    now_ = time;
  }

  // A timer that runs anew (another id, or another interval) starts its
  // count now. Qt may give a timer started again its old id: a start anew
  // with the same interval outside a tick goes unseen.
  void noteStarts() {
    for (Watched& watched : timers_) {
      const int id = watched.timer && watched.timer->isActive() ? watched.timer->timerId() : 0;
      const int interval = watched.timer ? watched.timer->interval() : 0;
      if (id != 0 && (id != watched.id || interval != watched.interval)) watched.startedAt = now_;
      watched.id = id;
      watched.interval = interval;
    }
  }

  std::vector<Watched> timers_;
  ManualSteadyClock* steady_;
  long now_ = 0;
};

}  // namespace zax::test
