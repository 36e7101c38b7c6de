// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// What of a text reaches the synthesizer. espeak-ng takes a control
// character as the start of a command of its own (0x01, a number and a
// letter set the pitch, the speed, the loudness, an echo, ...), which would
// let any copied text silence the voice or drive it past the user's volume.
// So no control character is ever handed over.

#include <string>
#include <string_view>

namespace cliptalk {

/// `utf8` with every control character (C0 but tab and the line ends, DEL,
/// and the C1 characters U+0080 to U+009F) and every byte that is no part of
/// a well-formed UTF-8 character turned into a blank, so that the text keeps
/// its length in characters and every word its place.
std::string speakableText(std::string_view utf8);

}  // namespace cliptalk
