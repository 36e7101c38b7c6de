#pragma once
// Handing a reply to the speech program.

#include <string_view>

#include "platform/Clipboard.h"

namespace zax {

/// Puts the spoken form of a reply (Windows-1252), lower-cased, on the
/// clipboard, where the speech program picks it up.
void speakText(Clipboard& clipboard, std::string_view spoken);

/// Puts a greeting or hint on the clipboard as it is, without lower-casing.
void speakAsIs(Clipboard& clipboard, std::string_view text);

}  // namespace zax
