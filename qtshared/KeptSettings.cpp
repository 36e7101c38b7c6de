// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#include "qtshared/KeptSettings.h"

namespace zax {

KeptSettings::KeptSettings(const QString& filePath) : settings_(filePath, QSettings::IniFormat) {}

}  // namespace zax
