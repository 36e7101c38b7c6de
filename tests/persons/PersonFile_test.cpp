#include "persons/PersonFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "persons/PersonSummary.h"
#include "support/DataFileChecks.h"
#include "support/RecordingDialogs.h"
#include "support/TempFolder.h"

namespace zax {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

constexpr const char* kMenuSaveFailed =
    "The file could not be saved.  Please make sure your name only contains letters and/or "
    "numbers, no symbols.";
constexpr const char* kExitSaveFailed =
    "An error has occured.  File may have not been saved or may have been saved incorrectly.  "
    "Make sure your name doesn't contain any symbols, only alpha-numeric characters.";
constexpr const char* kWrongSignature =
    "This is not a Omni ZAX file!  I hope you didn't modify my files from a text editor.";

std::string fileLines(const std::string& signature, const std::string& rest) {
  return signature + "\r\n" + rest;
}

// BOB's file with every counter different, so a swapped line shows.
const std::string kBobLines =
    "--Omni ZAX SAVE PERSON FILE\r\nBOB\r\nM\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n"
    "WEATHER\r\n";

class PersonFileTest : public ::testing::Test {
 protected:
  PersonFileTest() {
    fs::create_directories(work);
    chat.personName = "BOB";
    chat.nameUnderInput = "BOB";
    chat.fileName = "BOB";
  }

  // BOB with the counters of kBobLines and no gender chosen yet.
  void giveBobHisCounters() {
    state.setNumber(Slot::annoyance, 1);
    state.setNumber(Slot::insults, 2);
    state.setNumber(Slot::swears, 3);
    state.setNumber(Slot::hates, 4);
    state.setNumber(Slot::unkindness, 5);
    state.setNumber(Slot::keyboardBangs, 6);
    state.setNumber(Slot::confusions, 7);
    state.setNumber(Slot::compliments, 8);
    state.setNumber(Slot::loves, 9);
    state.setNumber(Slot::feelingsShared, 10);
    state.set(Slot::favouriteTopic, "WEATHER");
  }

  LoadStatus loadFile(const std::string& path, LoadCaller caller) {
    dialogs.filesToOpen = {path};
    return loadPerson(context, caller);
  }

  TempFolder temp;
  fs::path work = temp.path() / "work";
  ConversationState state;
  ChatModel chat;
  RecordingDialogs dialogs;
  PersonContext context{work, state, chat, dialogs};
};

TEST_F(PersonFileTest, SaveWritesTheFifteenLinesAndReplacesTheOldFileWhole) {
  giveBobHisCounters();
  temp.write("work/BOB.ZAX", std::string(5000, 'x'));
  ASSERT_TRUE(savePerson(context, SaveCaller::menu));
  // An empty gender is written as M; unkindness (5) comes before keyboardBangs (6).
  EXPECT_EQ(temp.read("work/BOB.ZAX"), fileLines(std::string(kPersonFileSignature), kBobLines));
  EXPECT_EQ(std::distance(fs::directory_iterator(work), fs::directory_iterator()), 1);
  const Person bob = personInMemory(state, "BOB");
  EXPECT_EQ(dialogs.messageTexts(),
            std::vector<std::string>{savedMessage("BOB", personSummary(bob, SummaryForm::menu))});
  EXPECT_EQ(state.text(Slot::gender), "");  // saving leaves the person in memory alone
}

TEST_F(PersonFileTest, RoundTripRestoresCountersGenderTopicAndBothNames) {
  giveBobHisCounters();
  ASSERT_TRUE(savePerson(context, SaveCaller::menu));
  ConversationState before = state;
  state.resetForMainMenu();
  state.set(Slot::favouriteTopic, "COMPUTERS");
  chat.personName = chat.nameUnderInput = "SOMEONE";

  ASSERT_EQ(loadFile("BOB.ZAX", LoadCaller::chatMenu), LoadStatus::loaded);
  EXPECT_EQ(dialogs.filters, std::vector<std::string>{"Omni ZAX Files (*.ZAX)|*.ZAX"});
  for (const auto& counter : kMoodCounters) {
    EXPECT_EQ(state.text(counter.slot), before.text(counter.slot)) << slotName(int(counter.slot));
  }
  EXPECT_EQ(state.text(Slot::gender), "M");  // saved without a gender
  EXPECT_EQ(state.text(Slot::favouriteTopic), "WEATHER");
  EXPECT_EQ(chat.personName, "BOB");
  EXPECT_EQ(chat.nameUnderInput, "BOB");
}

TEST_F(PersonFileTest, LoadTrimsValuesAndReadsBareLineFeeds) {
  temp.write("work/ANN.ZAX",
             std::string(kPersonFileSignature) +
                 "\n--\n  ANN  \n F \n 0\n 3 \n0\n0\n0\n0\n0\n0\n0\n0\n  WEATHER  ");
  ASSERT_EQ(loadFile("ANN.ZAX", LoadCaller::chatMenu), LoadStatus::loaded);
  EXPECT_EQ(chat.personName, "ANN");
  EXPECT_EQ(state.text(Slot::gender), "F");
  EXPECT_EQ(state.text(Slot::insults), "3");
  EXPECT_EQ(state.text(Slot::favouriteTopic), "WEATHER");
}

TEST_F(PersonFileTest, ExtraBlanksAroundTheSignatureSatisfyOnlyTheMainMenu) {
  temp.write("work/BOB.ZAX", fileLines("  " + std::string(kPersonFileSignature) + " ", kBobLines));
  state.setNumber(Slot::insults, 42);

  EXPECT_EQ(loadFile("BOB.ZAX", LoadCaller::chatMenu), LoadStatus::notPersonFile);
  EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{kWrongSignature});
  EXPECT_EQ(state.number(Slot::insults), 42);

  EXPECT_EQ(loadFile("BOB.ZAX", LoadCaller::mainMenu), LoadStatus::loaded);
  EXPECT_EQ(state.number(Slot::insults), 2);
}

TEST_F(PersonFileTest, WrongSignatureIsRefusedByBothCallers) {
  temp.write("work/BOB.ZAX", fileLines("Some other program 1.0.", kBobLines));
  state.setNumber(Slot::insults, 42);
  for (const auto caller : {LoadCaller::chatMenu, LoadCaller::mainMenu}) {
    dialogs.messages.clear();
    EXPECT_EQ(loadFile("BOB.ZAX", caller), LoadStatus::notPersonFile);
    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{kWrongSignature});
    EXPECT_EQ(state.number(Slot::insults), 42);
    EXPECT_EQ(chat.personName, "BOB");
  }
}

TEST_F(PersonFileTest, UnreadableFilesShowTheErrorAndKeepThePersonInMemory) {
  struct Case {
    const char* what;
    std::optional<std::string> bytes;  ///< nothing: no such file
    int number;
    int line;
  };
  const std::string full = fileLines(std::string(kPersonFileSignature), kBobLines);
  const Case cases[] = {
      {"no such file", std::nullopt, 53, 0},
      {"ends after 14 lines", full.substr(0, full.rfind("WEATHER")), 62, 15},
      {"ends after the signature", std::string(kPersonFileSignature) + "\r\n", 62, 2},
      {"empty", std::string(), 62, 1},
      {"a huge line", std::string(kPersonFileSignature) + "\r\n" + std::string(1 << 20, 'A'), 57,
       2},
  };
  state.setNumber(Slot::insults, 42);
  chat.personName = "ZED";
  for (const auto& c : cases) {
    fs::remove(work / "X.ZAX");
    if (c.bytes) temp.write("work/X.ZAX", *c.bytes);
    dialogs.messages.clear();
    EXPECT_EQ(loadFile("X.ZAX", LoadCaller::chatMenu), LoadStatus::unreadable) << c.what;
    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{loadErrorMessage(c.number, c.line)})
        << c.what;
    EXPECT_EQ(state.number(Slot::insults), 42) << c.what;
    EXPECT_EQ(chat.personName, "ZED") << c.what;
  }
  EXPECT_EQ(loadErrorMessage(62, 15),
            "An error (type 62) has occured on me (SOB).  I must exit.  Please restart me.  Please "
            "tell my programmer that error number 62 has occured on line 15 during load person, "
            "sob, sob, goodbye.");
}

TEST_F(PersonFileTest, PathChecksBeforeReading) {
  temp.write("work/bob.zax", fileLines(std::string(kPersonFileSignature), kBobLines));
  // Too short (a cancelled dialog gives ""): nothing more happens.
  dialogs.filesToOpen = {"A.Z"};
  EXPECT_EQ(loadPerson(context, LoadCaller::chatMenu), LoadStatus::nothingChosen);
  EXPECT_TRUE(dialogs.messages.empty());
  // Another type: its message and the dialog again; the extension's case does not matter.
  dialogs.filesToOpen = {"bob.txt", "bob.zax"};
  EXPECT_EQ(loadPerson(context, LoadCaller::chatMenu), LoadStatus::loaded);
  EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{"This is not a Omni ZAX file!"});
  EXPECT_EQ(dialogs.filters.size(), 3u);
}

TEST_F(PersonFileTest, UnsafeNamesNeverWriteOutsideTheWorkingFolder) {
  const char* unsafe[] = {"../X", "..", "A..B", "A/B", "/tmp/X", "A\\B", "TAB\tX", "NUL\x7F", ""};
  for (const char* name : unsafe) {
    chat.fileName = name;
    dialogs.messages.clear();
    EXPECT_FALSE(savePerson(context, SaveCaller::menu)) << name;
    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{kMenuSaveFailed}) << name;
  }
  chat.fileName = std::string(201, 'A');
  EXPECT_FALSE(savePerson(context, SaveCaller::menu));
  EXPECT_TRUE(fs::is_empty(work));
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1);

  // The longest allowed name, and letters outside ASCII (stored as UTF-8 on disk).
  chat.fileName = std::string(200, 'A');
  EXPECT_TRUE(savePerson(context, SaveCaller::menu));
  chat.fileName = "JOS\xC9";
  EXPECT_TRUE(savePerson(context, SaveCaller::menu));
  EXPECT_TRUE(fs::exists(work / "JOS\xC3\x89.ZAX"));
}

TEST_F(PersonFileTest, FailedSaveOnExitSaysSoOnceAndDoesNotClaimTheFileWasSaved) {
  chat.fileName = "../X";
  EXPECT_FALSE(savePerson(context, SaveCaller::exit));
  const Person bob = personInMemory(state, "BOB");
  EXPECT_EQ(dialogs.messageTexts(),
            (std::vector<std::string>{kExitSaveFailed,
                                      erasingMessage(personSummary(bob, SummaryForm::exit))}));
}

TEST_F(PersonFileTest, SaveThatCannotReplaceTheFileFailsAndLeavesItAlone) {
  fs::create_directories(work / "BOB.ZAX" / "inside");
  EXPECT_FALSE(savePerson(context, SaveCaller::menu));
  EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{kMenuSaveFailed});
  EXPECT_TRUE(fs::is_directory(work / "BOB.ZAX" / "inside"));
  EXPECT_FALSE(fs::exists(work / "BOB.ZAX.new"));
}

// A person file where something else stands cannot be read (as a folder
// never could); a rewrite never follows a link planted at NAME.ZAX.new.
TEST(PersonFileHostileTest, WhatIsNoPlainFileCannotBeLoadedAndASaveIsWhole) {
  const test::Reader readers[] = {
      {"a person file loaded from the main menu", "BOB.ZAX",
       [](const fs::path& folder) {
         ConversationState state;
         ChatModel chat;
         RecordingDialogs dialogs;
         dialogs.filesToOpen = {"BOB.ZAX"};
         PersonContext context{folder, state, chat, dialogs};
         loadPerson(context, LoadCaller::mainMenu);
         return test::messagesOf(dialogs);
       },
       loadErrorMessage(57, 1) + "\n"},
  };
  test::expectEachTakesWhatIsNoPlainFileAsAFileItCannotRead(readers);
  const test::Rewrite rewrites[] = {
      {"a person file", "BOB.ZAX",
       [](const fs::path& folder) {
         return !writePersonFile(folder, "BOB", Person{.name = "BOB", .gender = "M"});
       }},
  };
  test::expectEachRewritesItsFileWhole(rewrites);
}

}  // namespace
}  // namespace zax
