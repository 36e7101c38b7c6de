// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#include "ui/ScreenReaderWatch.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QFile>
#include <QStringList>

namespace zax {
namespace {

constexpr const char* kBusService = "org.a11y.Bus";
constexpr const char* kBusPath = "/org/a11y/bus";
// A bus that does not answer within this is taken for no screen reader.
constexpr int kAnswerWaitMs = 500;

QDBusMessage call(const QDBusConnection& bus, QDBusMessage message) {
  return bus.call(message, QDBus::Block, kAnswerWaitMs);
}

bool screenReaderSwitchOn(const QDBusConnection& session) {
  QDBusMessage get = QDBusMessage::createMethodCall(kBusService, kBusPath,
                                                    "org.freedesktop.DBus.Properties", "Get");
  get << QString("org.a11y.Status") << QString("ScreenReaderEnabled");
  const QDBusReply<QDBusVariant> reply = call(session, get);
  return reply.isValid() && reply.value().variant().toBool();
}

// The name a process goes by, as ps and pgrep show it.
QString processName(uint process) {
  QFile name(QString("/proc/%1/comm").arg(process));
  if (!name.open(QIODevice::ReadOnly)) return {};
  return QString::fromLocal8Bit(name.readAll()).trimmed();
}

bool orcaOn(const QDBusConnection& bus) {
  const QDBusReply<QStringList> names = bus.interface()->registeredServiceNames();
  if (!names.isValid()) return false;
  for (const QString& name : names.value()) {
    if (!name.startsWith(':')) continue;
    const QDBusReply<uint> process = bus.interface()->servicePid(name);
    if (process.isValid() && processName(process.value()) == "orca") return true;
  }
  return false;
}

}  // namespace

std::optional<QDBusConnection> AtSpiScreenReaderWatch::accessibilityBus(
    const QDBusConnection& session) {
  if (accessibilityBus_ && accessibilityBus_->isConnected()) return accessibilityBus_;
  const QDBusReply<QString> address = call(
      session, QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService, "GetAddress"));
  if (!address.isValid() || address.value().isEmpty()) return std::nullopt;
  accessibilityBus_ = QDBusConnection::connectToBus(address.value(), "omnizax-screen-readers");
  return accessibilityBus_;
}

bool AtSpiScreenReaderWatch::screenReaderRuns() {
  const QDBusConnection session = QDBusConnection::sessionBus();
  // Only a bus that is there is asked: asking starts none.
  if (!session.isConnected() || !session.interface()->isServiceRegistered(kBusService)) {
    return false;
  }
  if (screenReaderSwitchOn(session)) return true;
  const auto bus = accessibilityBus(session);
  return bus && bus->isConnected() && orcaOn(*bus);
}

}  // namespace zax
