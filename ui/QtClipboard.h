#pragma once
// The system clipboard, through which the speech program is handed text.

#include "platform/Clipboard.h"

namespace zax {

class QtClipboard final : public Clipboard {
 public:
  /// Replaces the clipboard's text; while the program runs it owns it.
  void setText(std::string_view utf8) override;
};

}  // namespace zax
