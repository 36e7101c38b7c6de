#include "platform/Speech.h"

#include "base/Text.h"

namespace zax {

void speakText(Clipboard& clipboard, std::string_view spoken) {
  clipboard.setText(cp1252ToUtf8(toLower(spoken)));
}

void speakAsIs(Clipboard& clipboard, std::string_view text) {
  clipboard.setText(cp1252ToUtf8(text));
}

}  // namespace zax
