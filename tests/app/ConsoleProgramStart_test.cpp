// Starting a program from the database by typing a command in the console.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/Appears.h"
#include "support/RunProgram.h"

namespace zax {
namespace {

namespace fs = std::filesystem;
using test::runProgram;
using test::TempFolder;

using test::appears;

class ConsoleProgramStart : public ::testing::Test {
 protected:
  ConsoleProgramStart() {
    fs::create_directories(folder / "data");
    fs::create_directories(folder / "apps");
    std::ofstream(folder / "apps" / "solitaire.desktop")
        << "[Desktop Entry]\nType=Application\nName=Solitaire\nExec=touch started\n";
    std::ofstream(folder / "data" / "PROGRAMS.DAT", std::ios::binary)
        << "Paint\r\n\"" << (folder / "apps" / "paint.desktop").string() << "\"\r\n"
        << "Solitaire\r\n\"" << (folder / "apps" / "solitaire.desktop").string() << "\"\r\n";
  }
  TempFolder folder;
};

TEST_F(ConsoleProgramStart, APlayCommandStartsTheProgramFoundByPartOfItsName) {
  const auto run = runProgram(folder, "--console --data data --name BOB --gender M --seed 3",
                              "I WANT TO PLAY SOL\n");
  EXPECT_EQ(run.status, 0);
  // The reply names the record as stored; the display shows every reply in
  // upper case.
  EXPECT_EQ(run.out, "HI!  TYPE TO ME.\nI WILL NOW OPEN THE PROGRAM SOLITAIRE\n");
  // The entry runs in its own folder.
  EXPECT_TRUE(appears(folder / "apps" / "started"));
}

TEST_F(ConsoleProgramStart, WithProgramsSwitchedOffNothingStarts) {
  const auto run = runProgram(folder, "--console --data data --name BOB --gender M --seed 3",
                              "/programs off\nRUN SOLITAIRE\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.find("I WILL NOW OPEN"), std::string::npos) << run.out;
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(fs::exists(folder / "apps" / "started"));
}

}  // namespace
}  // namespace zax
