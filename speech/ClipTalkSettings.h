// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// What the speech program keeps between runs, in
// $XDG_CONFIG_HOME/cliptalk/cliptalk.conf: the voice its window's sliders
// set. Each change is in the file at once.

#include <QString>

#include "SpeechEngine.h"
#include "qtshared/KeptSettings.h"

namespace cliptalk {

/// Every setting the speech program keeps, with its value in a new file.
namespace kept {
inline constexpr zax::Kept<int> rate{"rate", Voice{}.wordsPerMinute};
inline constexpr zax::Kept<int> volume{"volume", Voice{}.volume};
}  // namespace kept

/// The settings file in the user's config folder.
QString clipTalkSettingsFile();

}  // namespace cliptalk
