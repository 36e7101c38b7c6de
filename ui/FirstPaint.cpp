#include "ui/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace zax {
namespace {

// Watches for the first paint, runs the work once and goes.
class FirstPaintWatch final : public QObject {
 public:
  FirstPaintWatch(QWidget* window, QObject& owner, std::function<void()> then, int patienceMs)
      : QObject(&owner), window_(window), watchesAll_(window == nullptr), then_(std::move(then)) {
    QObject* watched = watchesAll_ ? static_cast<QObject*>(QCoreApplication::instance()) : window;
    watched->installEventFilter(this);
    // Gone with the window: its work is then no longer wanted.
    if (!watchesAll_) connect(window, &QObject::destroyed, this, &QObject::deleteLater);
    QTimer::singleShot(patienceMs, this, &FirstPaintWatch::run);
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_ && (watchesAll_ || object == window_)) {
      painted_ = true;
      // After the paint, once what it drew has gone to the screen.
      QTimer::singleShot(0, this, &FirstPaintWatch::run);
    }
    return false;
  }

 private:
  void run() {
    if (done_) return;
    done_ = true;
    deleteLater();
    then_();
  }

  QPointer<QObject> window_;
  const bool watchesAll_;
  std::function<void()> then_;
  bool painted_ = false;
  bool done_ = false;
};

}  // namespace

void afterFirstPaint(QWidget* window, QObject& owner, std::function<void()> then, int patienceMs) {
  new FirstPaintWatch(window, owner, std::move(then), patienceMs);
}

}  // namespace zax
