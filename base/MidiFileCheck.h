// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// Whether a music file is a Standard MIDI File that the synthesizer may be
// given. FluidSynth's reader trusts what a file says: a chunk of another
// kind with a length that points back into the file kept it reading the
// same bytes for ever, a core at full load, from a 182-byte ZAX2.MID. So
// every byte of a piece is checked first, and anything else stays silent.

#include <optional>
#include <string>
#include <string_view>

namespace zax {

/// What is wrong with `bytes` as a Standard MIDI File; nothing when they
/// are one. Taken: a header chunk "MThd" of 6 bytes (format 0, 1 or 2, at
/// least one track and only one in format 0, ticks per quarter note above
/// 0), then as many track chunks "MTrk" as it names, each within the file
/// and ending with its end-of-track event, whose events are whole: delta
/// times of at most four bytes, channel messages with their data bytes (or
/// running status after one), system exclusive and meta events within
/// their track, and no tempo of 0. What follows the last track is passed
/// over, as every reader does.
std::optional<std::string> midiFileFault(std::string_view bytes);

}  // namespace zax
