#include "persons/PersonLifeCycle.h"

#include "base/Text.h"
#include "persons/PersonFile.h"
#include "persons/PersonSummary.h"

namespace zax {
namespace {

// Both rename boxes carry this title.
constexpr std::string_view kRenameTitle = "Change Computer's Name";
constexpr std::string_view kSameName = "We can't both have the same name.";

// The renamed name, or nothing when the answer changes nothing: empty,
// cancelled, or the other party's name.
std::optional<std::string> acceptedNewName(PersonContext& context, std::string_view prompt,
                                           const std::string& current,
                                           const std::string& otherName) {
  const auto answer = context.dialogs.inputBox(prompt, kRenameTitle, current);
  const std::string name = upperTrim(answer.value_or(""));
  if (name == upperTrim(otherName)) {
    context.dialogs.messageBox(kSameName);
    return std::nullopt;
  }
  if (name.empty()) return std::nullopt;
  return name;
}

}  // namespace

bool startNewPerson(PersonContext& context, Gender gender,
                    const std::optional<std::string>& answer) {
  const auto chosen = chooseNewPersonName(answer.value_or(""), gender);
  if (!chosen) return false;
  if (!chosen->message.empty()) context.dialogs.messageBox(chosen->message);
  context.state.set(Slot::gender, std::string(genderText(gender)));
  context.chat.personName = chosen->name;
  context.chat.nameUnderInput = chosen->name;
  return true;
}

bool startNewPerson(PersonContext& context, Gender gender) {
  return startNewPerson(context, gender, context.dialogs.inputBox("WHAT IS YOUR NAME?"));
}

void followPersonName(ChatModel& chat) { chat.fileName = chat.personName; }

std::string saveCaption(const ChatModel& chat) { return "Save File: " + chat.fileName; }

void changeComputerName(PersonContext& context) {
  ChatModel& chat = context.chat;
  const auto name = acceptedNewName(context, "What do you want the computer's name to be?",
                                    chat.computerName, chat.personName);
  if (name) chat.computerName = *name;
}

void changePersonName(PersonContext& context) {
  ChatModel& chat = context.chat;
  const auto name = acceptedNewName(context, "What do you want your name to be?", chat.personName,
                                    chat.computerName);
  if (name) {
    chat.personName = *name;
    chat.nameUnderInput = *name;
  }
  followPersonName(chat);
}

std::string personNameLabelMessage(const ChatModel& chat) {
  return "Hopefully " + chat.personName + " is your name";
}

ExitChoice exitChat(PersonContext& context) {
  const Answer answer = context.dialogs.messageBox(
      "Would you like to save the changes in the file " + context.chat.fileName, "Exit Omni ZAX",
      Buttons::yesNoCancel);
  switch (answer) {
    case Answer::yes: savePerson(context, SaveCaller::exit); return ExitChoice::saveAndLeave;
    case Answer::no: {
      const Person person = personInMemory(context.state, context.chat.personName);
      context.dialogs.messageBox(erasingMessage(personSummary(person, SummaryForm::exit)));
      return ExitChoice::leaveWithoutSaving;
    }
    default: return ExitChoice::stay;
  }
}

}  // namespace zax
