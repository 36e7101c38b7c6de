#pragma once
// A person's life around the chat window: starting a new person, the two
// names and how they change, and leaving the chat window.

#include <optional>
#include <string>

#include "persons/NewPerson.h"
#include "persons/PersonContext.h"

namespace zax {

/// Starts a person of `gender` from the answer to "WHAT IS YOUR NAME?"
/// (nothing: the box was cancelled): the name rules, their message, the
/// gender and both of the person's names. False when no person starts (a male
/// person without a name); then nothing changes.
bool startNewPerson(PersonContext& context, Gender gender,
                    const std::optional<std::string>& answer);

/// Asks "WHAT IS YOUR NAME?" and starts the person as above.
bool startNewPerson(PersonContext& context, Gender gender);

/// What the chat window does on becoming active and after a new name: the
/// file name follows the person's name.
void followPersonName(ChatModel& chat);

/// The caption of the File menu's save item: "Save File: " and the file name.
std::string saveCaption(const ChatModel& chat);

/// Asks for the persona's new name; empty answers and the person's own
/// name change nothing.
void changeComputerName(PersonContext& context);

/// Asks for the person's new name; empty answers and the persona's name
/// change nothing. Either way the file base and save caption follow the name.
void changePersonName(PersonContext& context);

/// The message of a click on the person's name label.
std::string personNameLabelMessage(const ChatModel& chat);

/// What the user chose on leaving the chat window.
enum class ExitChoice { saveAndLeave, leaveWithoutSaving, stay };

/// Asks whether to save the person, saves on Yes, sums the person up on Yes
/// and No; on Cancel nothing happens and the conversation goes on.
ExitChoice exitChat(PersonContext& context);

}  // namespace zax
