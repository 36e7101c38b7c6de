/*
 * Checks how the person and the computer get their names, and how leaving the chat saves the
 * person or lets them go. The tests call the functions under test with one PersonContext, then
 * read the results from the same state, chat and dialogs objects it was built from. Answers are
 * queued in dialogs before a call, and the boxes shown are read from it afterwards. Files go to a
 * temporary folder, so that a save can be read back.
 */
#include "persons/PersonLifeCycle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "persons/PersonFile.h"
#include "persons/PersonSummary.h"
#include "support/RecordingDialogs.h"
#include "support/TempFolder.h"

namespace zax {
namespace {

using test::TempFolder;

constexpr const char* kRenameTitle = "Change Computer's Name";
constexpr const char* kSameName = "We can't both have the same name.";

class PersonLifeCycleTest : public ::testing::Test {
 protected:
  TempFolder folder;
  ConversationState state;
  ChatModel chat;
  RecordingDialogs dialogs;
  // Built from the members above it, and members are initialised in the order of their
  // declaration, so it has to stay below them.
  PersonContext context{folder.path(), state, chat, dialogs};
};

TEST_F(PersonLifeCycleTest, StartingAPersonAppliesTheNameRulesToGenderAndBothLabels) {
  struct Case {
    Gender gender;
    std::optional<std::string> answer;  ///< nothing: the box was cancelled
    bool started;
    const char* name;
    const char* message;  ///< "" when none
  };
  // Without a name a male person is not started, while a female one becomes ANONYMOUS. "gazaxi" is
  // refused although it merely contains "zax", so the check does not need the whole name to match.
  const Case cases[] = {
      {Gender::male, "  bob ", true, "BOB", ""},
      {Gender::male, "", false, "", ""},
      {Gender::male, std::nullopt, false, "", ""},
      {Gender::female, std::nullopt, true, "ANONYMOUS", "Your name is ANONYMOUS."},
      {Gender::female, "q", true, "ANONYMOUS", "Your name is ANONYMOUS."},
      {Gender::male, "gazaxi", true, "VEK",
       "That can't be your name.  THAT'S MY NAME!  I'll call you VEK."},
      {Gender::female, "zax", true, "VEKA",
       "That can't be your name.  THAT'S MY NAME!  I'll call you VEKA."},
  };
  for (const auto& c : cases) {
    // The cases share one fixture. The gender set by the first case would otherwise still be there
    // when the second expects it blank.
    state.set(Slot::gender, "");
    chat = ChatModel{};
    // Only the default name counts: a persona renamed BOB does not refuse the person BOB.
    chat.computerName = "BOB";
    dialogs.messages.clear();
    // The queued answer is replaced for each case, but inputs is not cleared, so the checks below
    // read its last box.
    dialogs.inputAnswers = {c.answer};
    const std::string typed = c.answer.value_or("(cancelled)");
    EXPECT_EQ(startNewPerson(context, c.gender), c.started) << typed;
    EXPECT_EQ(dialogs.inputs.back().text, "WHAT IS YOUR NAME?") << typed;
    EXPECT_EQ(chat.personName, c.name) << typed;
    EXPECT_EQ(chat.nameUnderInput, c.name) << typed;
    EXPECT_EQ(state.text(Slot::gender), c.started ? genderText(c.gender) : "") << typed;
    const std::vector<std::string> expected =
        *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
    EXPECT_EQ(dialogs.messageTexts(), expected) << typed;
  }
}

TEST_F(PersonLifeCycleTest, RenamingTheComputer) {
  chat.personName = "BOB";
  struct Case {
    std::optional<std::string> answer;
    const char* computer;
    bool refused;
  };
  const Case cases[] = {
      {" hal ", "HAL", false},
      {" bob  ", "OMNI ZAX", true},  // the person's name, compared upper case and trimmed
      {"", "OMNI ZAX", false},
      {std::nullopt, "OMNI ZAX", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer.value_or("(cancelled)"));
    // Without this reset the HAL of the first case would be the name kept, and the default text of
    // the box, in the cases after it.
    chat.computerName = "OMNI ZAX";
    dialogs.messages.clear();
    dialogs.inputAnswers = {c.answer};
    changeComputerName(context);
    EXPECT_EQ(chat.computerName, c.computer);
    const std::vector<std::string> expected =
        c.refused ? std::vector<std::string>{kSameName} : std::vector<std::string>{};
    EXPECT_EQ(dialogs.messageTexts(), expected);
    const auto& box = dialogs.inputs.back();
    EXPECT_EQ(box.text, "What do you want the computer's name to be?");
    EXPECT_EQ(box.title, kRenameTitle);
    EXPECT_EQ(box.defaultText, "OMNI ZAX");
  }
}

TEST_F(PersonLifeCycleTest, RenamingThePersonMovesTheFileBaseAndSaveCaption) {
  chat.personName = chat.nameUnderInput = "BOB";
  chat.fileName = "BOB";
  dialogs.inputAnswers = {" jim "};
  changePersonName(context);
  const auto& box = dialogs.inputs.back();
  EXPECT_EQ(box.text, "What do you want your name to be?");
  EXPECT_EQ(box.title, kRenameTitle);
  EXPECT_EQ(box.defaultText, "BOB");
  EXPECT_EQ(chat.personName, "JIM");
  EXPECT_EQ(chat.nameUnderInput, "JIM");
  EXPECT_EQ(chat.fileName, "JIM");
  EXPECT_EQ(saveCaption(chat), "Save File: JIM");
  EXPECT_EQ(personNameLabelMessage(chat), "Hopefully JIM is your name");

  // The persona's name is refused; an empty answer keeps the name.
  dialogs.inputAnswers = {"omni zax", ""};
  // Each call takes the next queued answer: first "omni zax", then the empty one.
  changePersonName(context);
  changePersonName(context);
  EXPECT_EQ(chat.personName, "JIM");
  // One message for two calls: the refusal is told, the empty answer passes in silence.
  EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{kSameName});

  // The next save writes a file under the new name; the old file stays.
  folder.write("BOB.ZAX", "old");
  ASSERT_TRUE(savePerson(context, SaveCaller::menu));
  EXPECT_TRUE(std::filesystem::exists(folder / "JIM.ZAX"));
  EXPECT_EQ(folder.read("BOB.ZAX"), "old");
}

TEST_F(PersonLifeCycleTest, ExitAsksAndSavesOnlyOnYes) {
  chat.personName = "BOB";
  chat.fileName = "BOB";
  state.setNumber(Slot::compliments, 2);
  const std::string summary = personSummary(personInMemory(state, "BOB"), SummaryForm::exit);

  dialogs.answer = Answer::cancel;
  EXPECT_EQ(exitChat(context), ExitChoice::stay);
  // Asserted because the next lines index the first message. Cancelling shows the question and no
  // farewell after it.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "Would you like to save the changes in the file BOB");
  EXPECT_EQ(dialogs.messages[0].title, "Exit Omni ZAX");

  // No is tried before yes: the check that BOB.ZAX does not exist can hold only until the yes
  // writes it.
  dialogs.answer = Answer::no;
  EXPECT_EQ(exitChat(context), ExitChoice::leaveWithoutSaving);
  EXPECT_EQ(dialogs.messages.back().text, erasingMessage(summary));
  EXPECT_FALSE(std::filesystem::exists(folder / "BOB.ZAX"));

  dialogs.answer = Answer::yes;
  EXPECT_EQ(exitChat(context), ExitChoice::saveAndLeave);
  EXPECT_EQ(dialogs.messages.back().text, savedMessage("BOB", summary));
  EXPECT_EQ(folder.read("BOB.ZAX").substr(0, kPersonFileSignature.size()), kPersonFileSignature);
}

}  // namespace
}  // namespace zax
