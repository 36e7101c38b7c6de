#include "platform/Speech.h"

#include "base/Text.h"

namespace zax {

void speakText(SpeechOutput& speech, std::string_view spoken) {
  speech.speak(cp1252ToUtf8(toLower(spoken)));
}

void speakAsIs(SpeechOutput& speech, std::string_view text) { speech.speak(cp1252ToUtf8(text)); }

}  // namespace zax
