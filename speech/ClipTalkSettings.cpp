// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#include "ClipTalkSettings.h"

#include "SpeechFiles.h"

namespace cliptalk {

QString clipTalkSettingsFile() {
  return QString::fromStdString((configFolder() / "cliptalk.conf").string());
}

}  // namespace cliptalk
