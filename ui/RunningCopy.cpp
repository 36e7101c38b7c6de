// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "ui/RunningCopy.h"

#include <QDBusMessage>

namespace zax {

RunningCopyService::RunningCopyService(FrontWindow& front, QObject* parent)
    : QObject(parent), front_(front) {}

bool RunningCopyService::registerOnBus(QDBusConnection bus) {
  if (!bus.isConnected()) return false;
  return bus.registerObject(programbus::kPath, this, QDBusConnection::ExportScriptableSlots) &&
         bus.registerService(programbus::kService);
}

void RunningCopyService::Activate(const QVariantMap&) { front_.bringForward(); }

bool askRunningCopyForward() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  QDBusMessage call = QDBusMessage::createMethodCall(programbus::kService, programbus::kPath,
                                                     programbus::kInterface, programbus::kActivate);
  call << QVariantMap{};
  const QDBusMessage answer = bus.call(call, QDBus::Block, kRunningCopyAnswerWaitMs);
  return answer.type() == QDBusMessage::ReplyMessage;
}

}  // namespace zax
