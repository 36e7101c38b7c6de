// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// The settings a program keeps between runs, in an INI file of the user's.
// Each is declared once, with its key in the file and its value while the
// file holds none, and is written to the file the moment it changes: a
// program that is killed right after a change has kept it.

#include <QSettings>
#include <QString>
#include <QVariant>

namespace zax {

/// One kept setting: where the file keeps it, and its value in a new file.
template <typename Value>
struct Kept {
  const char* key;
  Value initially;
};

class KeptSettings {
 public:
  /// The settings kept in the INI file at `filePath`.
  explicit KeptSettings(const QString& filePath);

  /// The value `setting` has now.
  template <typename Value>
  Value get(const Kept<Value>& setting) const {
    return settings_.value(setting.key, QVariant::fromValue(setting.initially))
        .template value<Value>();
  }

  /// Keeps `value` for `setting`, in the file at once. A file that cannot
  /// be written keeps it for this run only.
  template <typename Value>
  void set(const Kept<Value>& setting, const Value& value) {
    settings_.setValue(setting.key, QVariant::fromValue(value));
    settings_.sync();
  }

  /// The file the settings are kept in.
  QString filePath() const { return settings_.fileName(); }

 private:
  QSettings settings_;
};

}  // namespace zax
