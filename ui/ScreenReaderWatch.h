// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// Whether a screen reader runs on the user's desktop, asked afresh each
// time: one may start or stop while the program runs.

#include <QDBusConnection>
#include <optional>

namespace zax {

class ScreenReaderWatch {
 public:
  virtual ~ScreenReaderWatch() = default;
  /// Whether a screen reader runs now.
  virtual bool screenReaderRuns() = 0;
};

/// The desktop's own answer: its screen reader switch (the accessibility
/// bus's org.a11y.Status ScreenReaderEnabled, which GNOME sets), or Orca
/// among the programs on the accessibility bus (Orca started by hand, or by
/// a desktop that sets no switch). Without the accessibility bus, no screen
/// reader runs. Each question takes a few calls on the buses, none of them
/// starting a service.
class AtSpiScreenReaderWatch final : public ScreenReaderWatch {
 public:
  bool screenReaderRuns() override;

 private:
  /// The accessibility bus, reached once it is there.
  std::optional<QDBusConnection> accessibilityBus(const QDBusConnection& session);

  std::optional<QDBusConnection> accessibilityBus_;
};

}  // namespace zax
