#pragma once
// The chat window's OK press, as every front end runs it: the user's name
// from the name labels, the reply pipeline, a mood limit's farewell, and the
// reply handed to the speech program.

#include <string_view>

#include "base/Dialogs.h"
#include "engine/ChatModel.h"
#include "engine/ReplyPipeline.h"
#include "platform/Speech.h"

namespace zax {

/// Presses OK with `input` (the input box's untrimmed Windows-1252 text) for
/// the person whose name the chat shows: the person's name, or the name
/// under the input box when that is empty. When a mood limit ends the program, its message is shown
/// with `dialogs` and nothing is spoken; the caller then ends without saving. Otherwise the spoken
/// form goes to `speech`, and the caller shows the outcome's display text.
Outcome pressChatOk(Engine& engine, const ChatModel& chat, Dialogs& dialogs, SpeechOutput& speech,
                    std::string_view input);

}  // namespace zax
