#pragma once
// Keystrokes written the Windows way, as the program's exit sequence and
// setup polling give them ("~" for Enter, "%({F4})" for Alt+F4, "{END}"),
// turned into X key names joined by "+" ("Return", "alt+F4", "End").
//
//   + Shift   ^ Ctrl   % Alt   (apply to the next key, or to a group in ( ))
//   ~ Enter   {NAME} or {NAME n}: a named key, n times   {+} {^} {%} {~} {(} {)} {{} {}}: the mark
//   itself

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zax {

/// The X key sequences of `keys`, one a keystroke, in order; nothing when
/// the text is not well formed (an unknown {NAME}, an unclosed brace or group).
std::optional<std::vector<std::string>> parseSendKeys(std::string_view keys);

}  // namespace zax
