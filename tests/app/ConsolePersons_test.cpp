// The person commands of the console, run as a program on scripts.

#include <gtest/gtest.h>

#include <filesystem>

#include "persons/PersonFile.h"
#include "support/RunProgram.h"

namespace zax {
namespace {

namespace fs = std::filesystem;
using test::runProgram;
using test::TempFolder;

constexpr const char* kBob = "--console --data data --name BOB --gender M --seed 5";
constexpr const char* kBobSummary =
    "Your name is BOB.    You are a male.  You were very kind and fun to talk to, I enjoyed "
    "talking to you very much.  ";

TEST(ConsolePersons, SaveWritesBobsFileAndShowsTheSummary) {
  TempFolder folder;
  const auto run = runProgram(folder, kBob, "/save\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, std::string("HI!  TYPE TO ME.\n"
                                 "*** Your file was automaticaly saved as BOB.ZAX with the "
                                 "following information about you: ") +
                         kBobSummary + "\n");
  EXPECT_EQ(folder.read("data/BOB.ZAX"),
            std::string(kPersonFileSignature) +
                "\r\n--Omni ZAX SAVE PERSON FILE\r\nBOB\r\nM\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
                "0\r\n0\r\n0\r\n\r\n");
}

TEST(ConsolePersons, LoadInANewRunRestoresTheCountersAndTheName) {
  TempFolder folder;
  ASSERT_EQ(runProgram(folder, kBob, "/save\n").status, 0);
  // BOB's file as a longer conversation would have left it.
  Person bob;
  bob.name = "BOB";
  bob.gender = "M";
  bob.insults = 2;
  bob.compliments = 1;
  bob.favouriteTopic = "WEATHER";
  folder.write("data/BOB.ZAX", personFileText(bob));

  const auto run = runProgram(folder, "--console --data data --name ANN --gender F --seed 5",
                              "/load BOB.ZAX\n/exit\nno\nnever read\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "HI!  TYPE TO ME.\n"
            "Would you like to save the changes in the file BOB (Yes/No/Cancel)\n"
            "*** Since you're erasing my memory of you, I'll tell you everything I know about "
            "you: Your name is BOB.    You are a male.  You insulted me 2 times.  You complimented "
            "me.  I REALLY LIKED TALKING ABOUT WEATHER.  You were very kind and fun to talk to, I "
            "enjoyed talking to you very much.  \n");
  EXPECT_FALSE(fs::exists(folder / "data/ANN.ZAX"));
}

TEST(ConsolePersons, ALoadedPersonMeetsThePersonaUnderItsDefaultName) {
  TempFolder folder;
  const auto run = runProgram(folder, kBob,
                              "/save\n/computer-name\nhal\n/person-name\nhal\n"
                              "/load BOB.ZAX\n/person-name\nhal\n/save\n");
  EXPECT_EQ(run.status, 0);
  // HAL is refused while the persona carries the name, accepted after the load.
  const auto refusal = run.out.find("*** We can't both have the same name.");
  ASSERT_NE(refusal, std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("*** We can't both have the same name.", refusal + 1), std::string::npos)
      << run.out;
  EXPECT_TRUE(fs::exists(folder / "data/HAL.ZAX"));
}

TEST(ConsolePersons, ExitCancelGoesOnAndYesSavesAndEnds) {
  TempFolder folder;
  const auto run = runProgram(folder, kBob, "/exit\nc\nA\n/exit\nyes\nnever read\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, std::string("HI!  TYPE TO ME.\n"
                                 "Would you like to save the changes in the file BOB "
                                 "(Yes/No/Cancel)\n"
                                 "TALK TO ME DON'T BE SHY.\n"
                                 "Would you like to save the changes in the file BOB "
                                 "(Yes/No/Cancel)\n"
                                 "*** Your file was automaticaly saved as BOB.ZAX with the "
                                 "following information about you: ") +
                         kBobSummary + "\n");
  EXPECT_TRUE(fs::exists(folder / "data/BOB.ZAX"));
}

TEST(ConsolePersons, APathForANameCannotWriteOutsideTheWorkingFolder) {
  TempFolder folder;
  const auto run = runProgram(folder, "--console --data data --name ../X --gender M",
                              "/save\n/person-name\n../../Y\n/exit\nyes\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("*** The file could not be saved.  Please make sure your name only "
                         "contains letters and/or numbers, no symbols.\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("*** An error has occured.  File may have not been saved"),
            std::string::npos)
      << run.out;
  EXPECT_TRUE(fs::is_empty(folder / "data"));
  EXPECT_FALSE(fs::exists(folder / "X.ZAX"));
  EXPECT_FALSE(fs::exists(folder.path().parent_path() / "Y.ZAX"));
}

TEST(ConsolePersons, RenamesAndBadFilesKeepTheConversationGoing) {
  TempFolder folder;
  fs::create_directories(folder / "data");
  folder.write("data/SHORT.ZAX", std::string(kPersonFileSignature) + "\r\n");
  const auto run = runProgram(folder, kBob,
                              "/load notes.txt\n/load SHORT.ZAX\n/computer-name\nhal\n"
                              "/person-name\nhal\n/person-name\n jim \n/person-name\n\n/save\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "HI!  TYPE TO ME.\n"
            "*** This is not a Omni ZAX file!\n"
            "*** An error (type 62) has occured on me (SOB).  I must exit.  Please restart me.  "
            "Please tell my programmer that error number 62 has occured on line 2 during load "
            "person, sob, sob, goodbye.\n"
            "What do you want the computer's name to be?\n"
            "What do you want your name to be?\n"
            "*** We can't both have the same name.\n"
            "What do you want your name to be?\n"
            "What do you want your name to be?\n"
            "*** Your file was automaticaly saved as JIM.ZAX with the following information about "
            "you: Your name is JIM.    You are a male.  You were very kind and fun to talk to, I "
            "enjoyed talking to you very much.  \n");
  EXPECT_TRUE(fs::exists(folder / "data/JIM.ZAX"));
}

}  // namespace
}  // namespace zax
