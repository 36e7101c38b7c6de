// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// The word on which the voice_breaker library, preloaded into the speech
// program, breaks the voice down.

namespace cliptalk::test {

inline constexpr const char* kVoiceBreaker = "zaxvoicebreaker";

}  // namespace cliptalk::test
