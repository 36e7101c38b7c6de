#include "app/ChatPress.h"

#include "platform/Speech.h"

namespace zax {

Outcome pressChatOk(Engine& engine, const ChatNames& names, Dialogs& dialogs,
                    Clipboard& clipboard, std::string_view input) {
  std::string userName = names.personName();
  if (userName.empty()) userName = names.nameUnderInput();
  Outcome outcome = engine.pressOk(input, userName);
  if (outcome.programEnds) {
    dialogs.messageBox(outcome.endMessage);
    return outcome;
  }
  if (!outcome.spoken.empty()) speakText(clipboard, outcome.spoken);
  return outcome;
}

}  // namespace zax
