// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

// A program whose menu entry says Terminal=true, started through a real
// xterm: its command reaches the program word for word, in the user's home
// folder, and no shell ever reads it. Run under tests/x11/with-desktop.sh.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "launcher/ProgramPath.h"
#include "platform/LinuxShell.h"
#include "platform/WindowControl.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace zax {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string readFile(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::set<std::string> filesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

void writeProgram(const fs::path& file, const std::string& script) {
  std::ofstream(file) << script;
  fs::permissions(file, fs::perms::owner_all);
}

TEST(TerminalProgram, XtermGetsTheWordsApartAndNoShellReadsThem) {
  const auto xterm = findProgram("xterm", searchPathOfEnvironment());
  ASSERT_TRUE(xterm) << "xterm is not installed (tools/packages.txt names it)";
  test::TempFolder folder;
  const fs::path bin = folder / "bin";
  const fs::path apps = folder / "apps";
  fs::create_directories(bin);
  fs::create_directories(apps);
  // The terminal, the programs a shell would need for the planted command,
  // and an env that writes down what the terminal handed it before it runs
  // the real one.
  fs::create_symlink(*xterm, bin / "xterm");
  fs::create_symlink("/usr/bin/touch", bin / "touch");
  writeProgram(bin / "env",
               "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$HOME/env-args\"\nexec /usr/bin/env \"$@\"\n");
  // A program that writes where it runs and what it was given.
  writeProgram(apps / "record", "#!/bin/sh\n{ pwd; printf '%s\\n' \"$@\"; } > ran\n");
  test::ScopedEnvironment environment;
  environment.set("PATH", bin.string());
  environment.set("SHELL", "/bin/sh");
  environment.set("TERMINAL", std::nullopt);

  struct Row {
    const char* name;
    std::string exec;                   // the entry's Exec line
    std::vector<std::string> envGot;    // what the terminal handed env
    std::set<std::string> filesAtHome;  // afterwards
    std::string ran;                    // what the program wrote; "" for none
  };
  const Row rows[] = {
      {"one quoted word, a command line to a shell",
       "\"touch PWNED_$(touch SUBSTITUTED)\"",
       {"touch PWNED_$(touch SUBSTITUTED)"},
       {"env-args"},
       ""},
      {"words apart",
       (apps / "record").string() + " \"$(touch PWNED)\" \"two words\"",
       {(apps / "record").string(), "$(touch PWNED)", "two words"},
       {"env-args", "ran"},
       "HOME\n$(touch PWNED)\ntwo words\n"},
  };
  for (const Row& row : rows) {
    const fs::path home = folder / (std::string("home-") + std::to_string(&row - rows));
    fs::create_directories(home);
    environment.set("HOME", home.string());
    std::ofstream(apps / "entry.desktop")
        << "[Desktop Entry]\nType=Application\nName=Entry\nTerminal=true\nExec=" << row.exec
        << "\n";
    const OpenOutcome started =
        LinuxShell().openProgram((apps / "entry.desktop").string(), "", ShowStyle::normal);
    ASSERT_EQ(started.result, OpenResult::opened) << row.name;
    // xterm ends with the command it runs.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (processRunning(started.process) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(20ms);
    }
    ASSERT_FALSE(processRunning(started.process)) << row.name << ": xterm did not end";

    std::vector<std::string> envGot;
    std::istringstream lines(readFile(home / "env-args"));
    for (std::string line; std::getline(lines, line);) envGot.push_back(line);
    EXPECT_EQ(envGot, row.envGot) << row.name;
    EXPECT_EQ(filesIn(home), row.filesAtHome) << row.name;
    if (!row.ran.empty()) {
      std::string expected = row.ran;
      expected.replace(0, 4, home.string());
      EXPECT_EQ(readFile(home / "ran"), expected) << row.name;
    }
  }
}

}  // namespace
}  // namespace zax

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
