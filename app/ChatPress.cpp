#include "app/ChatPress.h"

#include "platform/Speech.h"

namespace zax {

Outcome pressChatOk(Engine& engine, const ChatModel& chat, Dialogs& dialogs, SpeechOutput& speech,
                    std::string_view input) {
  std::string userName = chat.personName;
  if (userName.empty()) userName = chat.nameUnderInput;
  Outcome outcome = engine.pressOk(input, userName);
  if (outcome.programEnds) {
    dialogs.messageBox(outcome.endMessage);
    return outcome;
  }
  if (!outcome.spoken.empty()) speakText(speech, outcome.spoken);
  return outcome;
}

}  // namespace zax
