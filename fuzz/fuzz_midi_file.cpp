// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

// The music player's check of a MIDI file: any bytes are judged without
// harm, and what follows a whole file never changes the judgement.
//
// Input: the bytes of a music file.

#include "base/MidiFileCheck.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  using zax::fuzz::check;
  const std::string_view bytes = zax::fuzz::bytesOf(data, size);
  if (zax::midiFileFault(bytes)) return 0;
  check(zax::midiFileFault(std::string(bytes) + "MTrk\xFF\xFF\xFF\xFC") == std::nullopt,
        "what follows the last track is passed over");
  check(zax::midiFileFault(bytes.substr(0, 14)).has_value(), "a header alone is no file");
  return 0;
}
