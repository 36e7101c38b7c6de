// Starting a program from the database by typing a command in the console.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/Appears.h"
#include "support/FakeTerminal.h"
#include "support/RunProgram.h"
#include "support/ScopedEnvironment.h"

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
    fs::create_directories(folder / "home");
    home.set("HOME", (folder / "home").string());
    std::ofstream(folder / "apps" / "solitaire.desktop")
        << "[Desktop Entry]\nType=Application\nName=Solitaire\nExec=touch started\n";
    std::ofstream(folder / "apps" / "vim.desktop")
        << "[Desktop Entry]\nType=Application\nName=Vim\nExec=vim %F\nTerminal=true\n";
    std::ofstream(folder / "data" / "PROGRAMS.DAT", std::ios::binary)
        << "Paint\r\n\"" << (folder / "apps" / "paint.desktop").string() << "\"\r\n"
        << "Solitaire\r\n\"" << (folder / "apps" / "solitaire.desktop").string() << "\"\r\n"
        << "Vim\r\n\"" << (folder / "apps" / "vim.desktop").string() << "\"\r\n";
  }
  TempFolder folder;
  test::ScopedEnvironment home;
};

TEST_F(ConsoleProgramStart, APlayCommandStartsTheProgramFoundByPartOfItsName) {
  const auto run = runProgram(folder, "--console --data data --name BOB --gender M --seed 3",
                              "I WANT TO PLAY SOL\n");
  EXPECT_EQ(run.status, 0);
  // The reply names the record as stored; the display shows every reply in
  // upper case.
  EXPECT_EQ(run.out, "HI!  TYPE TO ME.\nI WILL NOW OPEN THE PROGRAM SOLITAIRE\n");
  // The entry runs in the user's home folder.
  EXPECT_TRUE(appears(folder / "home" / "started"));
}

// The menu's entries give their programs other names: a painting program
// and a calculator are found by what they are, after every own name.
TEST_F(ConsoleProgramStart, AProgramIsFoundByItsMenuEntrysGenericNameOrKeywords) {
  fs::create_directories(folder / "menu");
  std::ofstream(folder / "menu" / "pinta.desktop")
      << "[Desktop Entry]\nType=Application\nName=Pinta\nGenericName=Image Editor\n"
         "Keywords=paint;draw;\nExec=touch painted\n";
  std::ofstream(folder / "menu" / "galculator.desktop")
      << "[Desktop Entry]\nType=Application\nName=Galculator\n"
         "GenericName=Scientific Calculator\nKeywords=calculator;arithmetic;\n"
         "Exec=touch calculated\n";
  const auto run =
      runProgram(folder, "--console --data data --scan-root menu --name BOB --gender M --seed 3",
                 "/update-programs\nRUN PAINT\nRUN CALCULATOR\nRUN XYZZY\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "HI!  TYPE TO ME.\n"
            "*** Program Database complete.\n"
            "Programs in the list: 2\n"
            "I WILL NOW OPEN THE PROGRAM PINTA\n"
            "I WILL NOW OPEN THE PROGRAM GALCULATOR\n"
            "THE PROGRAM XYZZY WAS NOT FOUND IN MY DATABASE.\n");
  EXPECT_TRUE(appears(folder / "home" / "painted"));
  EXPECT_TRUE(appears(folder / "home" / "calculated"));
}

TEST_F(ConsoleProgramStart, WithProgramsSwitchedOffNothingStarts) {
  const auto run = runProgram(folder, "--console --data data --name BOB --gender M --seed 3",
                              "/programs off\nRUN SOLITAIRE\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.find("I WILL NOW OPEN"), std::string::npos) << run.out;
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(fs::exists(folder / "home" / "started"));
}

// A chat window opened afresh (the person loaded again) has every switch on.
TEST_F(ConsoleProgramStart, AChatOpenedAfreshMayStartProgramsAgain) {
  const auto run = runProgram(folder, "--console --data data --name BOB --gender M --seed 3",
                              "/save\n/programs off\n/load BOB.ZAX\nRUN SOLITAIRE\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("I WILL NOW OPEN THE PROGRAM SOLITAIRE"), std::string::npos) << run.out;
  EXPECT_TRUE(appears(folder / "home" / "started"));
}

TEST_F(ConsoleProgramStart, ATerminalProgramOpensInTheTerminalOrThePersonaSaysOneIsNeeded) {
  fs::create_directories(folder / "bin");
  fs::create_directories(folder / "empty");
  const test::FakeTerminal terminal(folder / "bin", "x-terminal-emulator");
  test::ScopedEnvironment environment;
  environment.set("TERMINAL", std::nullopt);
  const std::string args = "--console --data data --name BOB --gender M --seed 3";

  environment.set("PATH", (folder / "empty").string());
  auto run = runProgram(folder, args, "RUN VIM\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "HI!  TYPE TO ME.\n"
            "THE PROGRAM VIM NEEDS A TERMINAL WINDOW, BUT I COULDN'T FIND ONE ON THIS COMPUTER.\n");
  EXPECT_FALSE(terminal.started());

  environment.set("PATH", (folder / "bin").string());
  run = runProgram(folder, args, "RUN VIM\n");
  EXPECT_EQ(run.out, "HI!  TYPE TO ME.\nI WILL NOW OPEN THE PROGRAM VIM\n");
  EXPECT_EQ(terminal.arguments(), (std::vector<std::string>{"-e", "env", "vim"}));
}

}  // namespace
}  // namespace zax
