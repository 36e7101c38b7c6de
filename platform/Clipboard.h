#pragma once
// The clipboard, text only: how a speech program that does not take texts
// on the session bus is handed what to say.

#include <string>
#include <string_view>

namespace zax {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  /// Replaces the clipboard's content by the UTF-8 text.
  virtual void setText(std::string_view utf8) = 0;
};

}  // namespace zax
