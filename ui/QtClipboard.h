#pragma once
// The system clipboard, through which a speech program that is not on the
// session bus is handed text.

#include "platform/Clipboard.h"

namespace zax {

class QtClipboard final : public Clipboard {
 public:
  /// Replaces the clipboard's text; while the program runs it owns it.
  void setText(std::string_view utf8) override;
};

}  // namespace zax
