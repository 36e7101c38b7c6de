// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
//
// A library the speech tests preload (LD_PRELOAD) into the speech program
// and its synthesis child: it stands in front of libespeak-ng's
// espeak_Synth and breaks down, as the library itself does on some texts
// of some releases, on every text that holds kVoiceBreaker; every other
// text goes on to the real espeak_Synth. So the tests meet a crash of the
// library on every release, whichever texts that release breaks down on.

#include <dlfcn.h>
#include <espeak-ng/speak_lib.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <string_view>

#include "VoiceBreaker.h"

extern "C" __attribute__((visibility("default"))) espeak_ERROR espeak_Synth(
    const void* text, size_t size, unsigned int position, espeak_POSITION_TYPE positionType,
    unsigned int endPosition, unsigned int flags, unsigned int* uniqueIdentifier, void* userData) {
  // The speech program hands over UTF-8 ended by a zero.
  if (text && (flags & 7) == espeakCHARS_UTF8) {
    const auto* bytes = static_cast<const char*>(text);
    const std::string_view said(bytes, ::strnlen(bytes, size));
    if (said.find(cliptalk::test::kVoiceBreaker) != std::string_view::npos) {
      const rlimit noCoreFile{0, 0};  // a crash on purpose leaves nothing behind
      ::setrlimit(RLIMIT_CORE, &noCoreFile);
      std::raise(SIGSEGV);
    }
  }
  using Synth = decltype(&espeak_Synth);
  static const auto real = reinterpret_cast<Synth>(::dlsym(RTLD_NEXT, "espeak_Synth"));
  if (!real) return EE_INTERNAL_ERROR;
  return real(text, size, position, positionType, endPosition, flags, uniqueIdentifier, userData);
}
