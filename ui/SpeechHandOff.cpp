// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "ui/SpeechHandOff.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <chrono>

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
}

SpeechRoute& SpeechHandOff::route() {
  if (route_) return *route_;
  bus_ = QDBusConnection::sessionBus();
  route_.emplace(bus_->isConnected());
  if (bus_->isConnected()) {
    auto* watcher = new QDBusServiceWatcher(bus::kService, *bus_,
                                            QDBusServiceWatcher::WatchForRegistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this,
            [this] { deliver(route().speakerAppeared()); });
  }
  return *route_;
}

void SpeechHandOff::speak(std::string_view utf8) {
  deliver(route().textToSpeak(std::string(utf8)));
}

void SpeechHandOff::speechProgramStarted() { route().speechProgramStarted(now()); }

void SpeechHandOff::deliver(SpeechDelivery delivery) {
  switch (delivery.way) {
    case SpeechWay::none: break;
    case SpeechWay::bus: callSpeak(std::move(delivery.text)); break;
    case SpeechWay::clipboard: clipboard_->setText(delivery.text); break;
  }
  waitForSpeaker();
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
