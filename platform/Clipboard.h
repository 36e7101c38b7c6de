#pragma once
// The clipboard, text only: how the speech program is handed what to say.

#include <string>
#include <string_view>

namespace zax {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  /// Replaces the clipboard's content by the UTF-8 text.
  virtual void setText(std::string_view utf8) = 0;
};

/// A clipboard that keeps nothing (the console has none of its own).
class NullClipboard final : public Clipboard {
 public:
  void setText(std::string_view) override {}
};

}  // namespace zax
