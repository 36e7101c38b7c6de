#pragma once
// What the person operations work on: the chat's names, the state record,
// the working folder and the program's boxes.

#include <filesystem>

#include "base/Dialogs.h"
#include "engine/ChatModel.h"
#include "engine/ConversationState.h"

namespace zax {

/// Everything a person operation reads and changes.
struct PersonContext {
  std::filesystem::path folder;  ///< the working folder, where person files lie
  ConversationState& state;
  ChatModel& chat;
  Dialogs& dialogs;
};

}  // namespace zax
