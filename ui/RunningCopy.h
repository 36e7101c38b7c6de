// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// One copy of the program runs; another start says so, ends, and asks the
// copy that runs to bring its window forward. The running copy answers on
// the session D-Bus under the program's name, with the method Activate of
// the desktops' interface org.freedesktop.Application. Without a session
// bus nothing is asked and nothing answers.

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

#include "ui/FrontWindow.h"

namespace zax {

namespace programbus {
inline constexpr const char* kService = "org.example.omnizax";
inline constexpr const char* kPath = "/org/example/omnizax";
inline constexpr const char* kInterface = "org.freedesktop.Application";
inline constexpr const char* kActivate = "Activate";
}  // namespace programbus

/// How long another start waits for the running copy's answer.
inline constexpr int kRunningCopyAnswerWaitMs = 2000;

class RunningCopyService final : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

 public:
  /// Brings `front` forward when asked.
  explicit RunningCopyService(FrontWindow& front, QObject* parent = nullptr);

  /// Answers on `bus` from now on; false without a bus or when another
  /// program has the name.
  bool registerOnBus(QDBusConnection bus = QDBusConnection::sessionBus());

 public slots:
  /// Activate(a{sv} platform_data): brings the front window forward.
  Q_SCRIPTABLE void Activate(const QVariantMap& platformData);

 private:
  FrontWindow& front_;
};

/// Asks the running copy to bring its window forward; true when it
/// answered within kRunningCopyAnswerWaitMs.
bool askRunningCopyForward();

}  // namespace zax
