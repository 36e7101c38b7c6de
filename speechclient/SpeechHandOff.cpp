// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "speechclient/SpeechHandOff.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <chrono>
#include <utility>

#include "base/SpeechBus.h"

namespace zax {
namespace {

namespace bus = cliptalk::bus;

SpeechRoute::Time now() { return std::chrono::steady_clock::now(); }

BusAnswer answerOf(const QDBusMessage& reply) {
  if (reply.type() == QDBusMessage::ReplyMessage) return BusAnswer::spoken;
  // A call that may not start the name's program is told NameHasNoOwner
  // (QtDBus has no type of its own for it); one that may, ServiceUnknown.
  const QDBusError::ErrorType error = QDBusError(reply).type();
  if (reply.errorName() == "org.freedesktop.DBus.Error.NameHasNoOwner" ||
      error == QDBusError::ServiceUnknown || error == QDBusError::Disconnected) {
    return BusAnswer::noSpeaker;
  }
  // An owner without Speak (UnknownMethod and the like), or one that did
  // not answer in time (NoReply, Timeout).
  return BusAnswer::refused;
}

}  // namespace

SpeechHandOff::SpeechHandOff(std::unique_ptr<Clipboard> clipboard, QObject* parent)
    : QObject(parent), clipboard_(std::move(clipboard)) {
  waitTimer_.setSingleShot(true);
  connect(&waitTimer_, &QTimer::timeout, this, [this] { deliver(route().waitOver(now())); });
  quitTimer_.setSingleShot(true);
  quitTimer_.setInterval(kQuitWaitMs);
  connect(&quitTimer_, &QTimer::timeout, this, [this] { quitOver(QuitOutcome::timedOut); });
}

SpeechRoute& SpeechHandOff::route() {
  if (route_) return *route_;
  bus_ = QDBusConnection::sessionBus();
  route_.emplace(bus_->isConnected());
  if (bus_->isConnected()) {
    auto* watcher = new QDBusServiceWatcher(bus::kService, *bus_,
                                            QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] {
      closingHeard_ = false;
      deliver(route().speakerAppeared());
    });
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, &SpeechHandOff::speakerLeft);
    // Only the name's owner is heard: another program may send a signal
    // of the same name.
    bus_->connect(bus::kService, bus::kPath, bus::kInterface, bus::kClosing, this,
                  SLOT(speakerClosing()));
  }
  return *route_;
}

void SpeechHandOff::speakerClosing() { closingHeard_ = true; }

void SpeechHandOff::speakerLeft() {
  route().speakerLeft(closingHeard_);
  closingHeard_ = false;
  if (quitDone_) quitOver(QuitOutcome::closed);
}

void SpeechHandOff::speak(std::string_view utf8) {
  deliver(route().textToSpeak(std::string(utf8)));
}

void SpeechHandOff::speechProgramStarted() { route().speechProgramStarted(now()); }

bool SpeechHandOff::speechProgramAnswers() {
  route();
  return bus_->isConnected() && bus_->interface()->isServiceRegistered(bus::kService).value();
}

void SpeechHandOff::restartWith(std::function<bool()> start) { restart_ = std::move(start); }

void SpeechHandOff::deliver(SpeechDelivery delivery) {
  switch (delivery.way) {
    case SpeechWay::none: break;
    case SpeechWay::bus: callSpeak(std::move(delivery.text)); break;
    case SpeechWay::clipboard: clipboard_->setText(delivery.text); break;
    case SpeechWay::restart:
      // The text waits for the new one on the bus, as after the start-up.
      if (!restart_ || !restart_()) break;
      route().speechProgramStarted(now());
      callSpeak(std::move(delivery.text));
      break;
  }
  waitForSpeaker();
}

void SpeechHandOff::quitSpeechProgram(std::function<void(QuitOutcome)> done) {
  route();
  if (!bus_->isConnected()) {
    done(QuitOutcome::refused);
    return;
  }
  QDBusMessage call =
      QDBusMessage::createMethodCall(bus::kService, bus::kPath, bus::kInterface, bus::kQuit);
  call.setAutoStartService(false);
  quitDone_ = std::move(done);
  quitTimer_.start();
  auto* answer = new QDBusPendingCallWatcher(bus_->asyncCall(call, kQuitWaitMs), this);
  connect(answer, &QDBusPendingCallWatcher::finished, this,
          [this](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            // Taken: the name goes in a moment. Refused by a speech program
            // without Quit, or by nobody.
            if (finished->isError()) quitOver(QuitOutcome::refused);
          });
}

void SpeechHandOff::quitOver(QuitOutcome outcome) {
  quitTimer_.stop();
  if (auto done = std::exchange(quitDone_, nullptr)) done(outcome);
}

void SpeechHandOff::callSpeak(std::string text) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(bus::kService, bus::kPath, bus::kInterface, bus::kSpeak);
  call << QString::fromStdString(text);
  // Only a speech program already there is spoken to: the bus starts none.
  call.setAutoStartService(false);
  auto* answer = new QDBusPendingCallWatcher(bus_->asyncCall(call, kSpeakAnswerWaitMs), this);
  connect(answer, &QDBusPendingCallWatcher::finished, this,
          [this, text = std::move(text)](QDBusPendingCallWatcher* finished) mutable {
            finished->deleteLater();
            deliver(route().busAnswered(answerOf(finished->reply()), std::move(text), now()));
          });
}

void SpeechHandOff::waitForSpeaker() {
  const auto until = route().waitingUntil();
  if (!until) {
    waitTimer_.stop();
    return;
  }
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*until - now());
  waitTimer_.start(std::max<int>(0, static_cast<int>(left.count())));
}

}  // namespace zax
