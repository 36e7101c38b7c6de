#pragma once
// A clipboard that remembers what it was given.

#include <string>

#include "platform/Clipboard.h"

namespace zax {

/// Keeps the last text set.
class RecordingClipboard final : public Clipboard {
 public:
  void setText(std::string_view utf8) override { text = utf8; }
  std::string text;
};

}  // namespace zax
