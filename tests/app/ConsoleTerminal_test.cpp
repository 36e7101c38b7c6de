// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

// The console on a terminal (a pseudo-terminal here): line editing and the
// history, kept between sessions; and the same console through a pipe,
// exactly as before.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/RunProgram.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace zax {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

constexpr const char* kUpArrow = "\x1b[A";
constexpr const char* kReverseSearch = "\x12";  // Ctrl-R
constexpr const char* kEndOfInput = "\x04";     // Ctrl-D

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// omnizax --console for BOB in `folder`, on a pseudo-terminal of its own,
// with its history under `folder`/state.
class TerminalSession {
 public:
  explicit TerminalSession(const TempFolder& folder) {
    pid_ = forkpty(&terminal_, nullptr, nullptr, nullptr);
    if (pid_ == 0) {
      // A terminal as a user has one, without the user's own key bindings.
      ::setenv("TERM", "xterm", 1);
      ::setenv("INPUTRC", "/dev/null", 1);
      ::setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
      if (::chdir(folder.path().c_str()) != 0) std::_Exit(126);
      ::execl(OMNIZAX_BINARY, OMNIZAX_BINARY, "--console", "--data", "data", "--name", "BOB",
              "--gender", "M", "--seed", "5", static_cast<char*>(nullptr));
      std::_Exit(127);
    }
  }
  ~TerminalSession() {
    if (pid_ > 0 && status_ < 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (terminal_ >= 0) ::close(terminal_);
  }
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  bool started() const { return pid_ > 0; }

  /// Waits for the next prompt after what was last awaited, then types
  /// `keys`. Only a prompt that follows the last reply tells that the
  /// program reads keys one by one again: keys typed earlier reach a
  /// terminal in line mode, which takes Ctrl-D for itself.
  bool typeAtPrompt(const std::string& keys) {
    if (!waitFor("> ")) return false;
    return ::write(terminal_, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
  }

  /// As typeAtPrompt, for keys too many for the terminal to take at once:
  /// they go in parts, and what the program writes meanwhile is read, so
  /// neither side waits for the other.
  bool typeManyAtPrompt(std::string_view keys) {
    if (!waitFor("> ")) return false;
    while (!keys.empty()) {
      pollfd writable{terminal_, POLLOUT, 0};
      if (::poll(&writable, 1, 100) > 0 && (writable.revents & POLLOUT)) {
        const ssize_t put =
            ::write(terminal_, keys.data(), std::min<std::size_t>(keys.size(), 4096));
        if (put < 0) return false;
        keys.remove_prefix(static_cast<std::size_t>(put));
      }
      if (!readSome()) return false;
    }
    return true;
  }

  /// Whether `text` comes in the output, after what was last awaited, within
  /// 20 seconds; the output up to it then counts as seen.
  bool waitFor(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
      const auto at = output_.find(text, seen_);
      if (at != std::string::npos) {
        seen_ = at + text.size();
        return true;
      }
      if (std::chrono::steady_clock::now() > deadline || !readSome()) return false;
    }
  }

  /// The exit status once the program has ended, or -1 if it has not ended
  /// within 20 seconds.
  int exitStatus() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (readSome()) {
      if (std::chrono::steady_clock::now() > deadline) return -1;
    }
    int raw = 0;
    ::waitpid(pid_, &raw, 0);
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128;
    return status_;
  }

  const std::string& output() const { return output_; }

 private:
  // Reads what the program wrote; false once it has closed the terminal.
  bool readSome() {
    pollfd ready{terminal_, POLLIN, 0};
    if (::poll(&ready, 1, 100) < 0) return false;
    if (!(ready.revents & (POLLIN | POLLHUP))) return true;
    char bytes[4096];
    const ssize_t got = ::read(terminal_, bytes, sizeof bytes);
    if (got <= 0) return false;
    output_.append(bytes, static_cast<std::size_t>(got));
    return true;
  }

  pid_t pid_ = -1;
  int terminal_ = -1;
  int status_ = -1;
  std::size_t seen_ = 0;  // the output before this has been awaited
  std::string output_;
};

std::string historyOf(const TempFolder& folder) { return folder.read("state/omnizax/history"); }

TEST(ConsoleTerminal, LinesAreEditedAndRecalledAndTheHistoryOutlivesTheSession) {
  TempFolder folder;
  {
    TerminalSession session(folder);
    ASSERT_TRUE(session.started());
    // A slip mended with the arrow keys: "naem", left, rub out, to the end, "e".
    ASSERT_TRUE(
        session.typeAtPrompt("what is your naem\x1b[D\x7f\x05"
                             "e\r"));
    ASSERT_TRUE(session.waitFor("MY NAME IS OMNI ZAX")) << session.output();
    // An empty line is not worth recalling.
    ASSERT_TRUE(session.typeAtPrompt("\r"));
    ASSERT_TRUE(session.typeAtPrompt("/help\r"));
    ASSERT_TRUE(session.waitFor("Commands:")) << session.output();
    // The up arrow brings the last line back; Enter sends it again.
    ASSERT_TRUE(session.typeAtPrompt(std::string(kUpArrow) + "\r"));
    ASSERT_TRUE(session.waitFor("Commands:")) << session.output();
    // Ctrl-R finds an earlier line by a part of it.
    ASSERT_TRUE(session.typeAtPrompt(std::string(kReverseSearch) + "your\r"));
    ASSERT_TRUE(session.waitFor("MY NAME IS OMNI ZAX")) << session.output();
    ASSERT_TRUE(session.typeAtPrompt(kEndOfInput));
    EXPECT_EQ(session.exitStatus(), 0);
  }
  // A line sent twice in a row is kept once, and an empty one not at all.
  EXPECT_EQ(historyOf(folder), "what is your name\n/help\nwhat is your name\n");
  struct stat file {};
  ASSERT_EQ(::stat((folder / "state/omnizax/history").c_str(), &file), 0);
  EXPECT_EQ(file.st_mode & 0777, 0600u);

  // The next session recalls the last line of the one before.
  TerminalSession next(folder);
  ASSERT_TRUE(next.typeAtPrompt(std::string(kUpArrow) + "\r"));
  ASSERT_TRUE(next.waitFor("MY NAME IS OMNI ZAX")) << next.output();
  ASSERT_TRUE(next.typeAtPrompt(kEndOfInput));
  EXPECT_EQ(next.exitStatus(), 0);
}

// A pasted line longer than the console takes is kept as the console takes
// it: cut to 32767 characters (two bytes each here), not whole.
TEST(ConsoleTerminal, TheHistoryKeepsALongLineCutAsTheConsoleCutsIt) {
  TempFolder folder;
  std::string line;
  for (int i = 0; i < 40000; ++i) line += "\xC3\xA9";
  {
    TerminalSession session(folder);
    ASSERT_TRUE(session.typeManyAtPrompt("\x1b[200~" + line + "\x1b[201~\r")) << session.output();
    ASSERT_TRUE(session.waitFor("cut to 32767 characters")) << session.output().substr(0, 200);
    ASSERT_TRUE(session.typeAtPrompt(kEndOfInput));
    EXPECT_EQ(session.exitStatus(), 0);
  }
  EXPECT_EQ(historyOf(folder), line.substr(0, 2 * 32767) + "\n");
}

TEST(ConsoleTerminal, TheHistoryFileKeepsOnlyTheLatestLines) {
  TempFolder folder;
  fs::create_directories(folder / "state/omnizax");
  std::string old;
  for (int i = 0; i < 1500; ++i) old += "line " + std::to_string(i) + "\n";
  folder.write("state/omnizax/history", old);
  TerminalSession session(folder);
  ASSERT_TRUE(session.typeAtPrompt("newest\r"));
  ASSERT_TRUE(session.typeAtPrompt(kEndOfInput));
  EXPECT_EQ(session.exitStatus(), 0);
  const std::string kept = historyOf(folder);
  EXPECT_EQ(occurrences(kept, "\n"), 1000u);
  EXPECT_TRUE(kept.ends_with("line 1499\nnewest\n")) << kept.substr(kept.size() - 40);
}

// A link or a FIFO at the history's name, there from the start or swapped
// in during the session: the console goes on all the same, says once that
// it goes without a history file, and leaves the link's target as it was.
TEST(ConsoleTerminal, AHistoryThatIsNoPlainFileIsToldOnceAndLeftAlone) {
  struct Row {
    const char* name;
    void (*plant)(const TempFolder& folder, const fs::path& history);
    bool midSession;  // planted after the first reply, over the history file
  };
  const auto link = [](const TempFolder& folder, const fs::path& history) {
    fs::create_symlink(folder / "precious", history);
  };
  const Row rows[] = {
      {"a link", link, false},
      {"a FIFO",
       [](const TempFolder&, const fs::path& history) {
         ASSERT_EQ(::mkfifo(history.c_str(), 0600), 0);
       },
       false},
      {"a link swapped in during the session", link, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempFolder folder;
    folder.write("precious", "keep me\n");
    fs::create_directories(folder / "state/omnizax");
    const fs::path history = folder / "state/omnizax/history";
    if (!row.midSession) row.plant(folder, history);
    TerminalSession session(folder);
    ASSERT_TRUE(session.typeAtPrompt("what is your name\r")) << session.output();
    ASSERT_TRUE(session.waitFor("MY NAME IS OMNI ZAX")) << session.output();
    if (row.midSession) {
      fs::remove(history);
      row.plant(folder, history);
    }
    // Two lines unlike each other and the one before: each would be added.
    for (const auto& [typed, answer] :
         {std::pair{"/help\r", "Commands:"}, std::pair{"what is your name?\r", "MY NAME IS"}}) {
      ASSERT_TRUE(session.typeAtPrompt(typed));
      ASSERT_TRUE(session.waitFor(answer)) << session.output();
    }
    ASSERT_TRUE(session.typeAtPrompt(kEndOfInput));
    EXPECT_EQ(session.exitStatus(), 0);
    EXPECT_EQ(occurrences(session.output(), "the history cannot be kept in "), 1u)
        << session.output();
    EXPECT_EQ(folder.read("precious"), "keep me\n");
  }
}

TEST(ConsoleTerminal, APipedSessionHasNoPromptNoEscapesAndNoHistory) {
  TempFolder folder;
  test::ScopedEnvironment environment;
  environment.set("XDG_STATE_HOME", (folder / "state").string());
  const auto run = test::runProgram(folder, "--console --data data --name BOB --gender M --seed 5",
                                    "what is your name\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "HI!  TYPE TO ME.\nMY NAME IS OMNI ZAX\n");
  EXPECT_FALSE(fs::exists(folder / "state"));
}

}  // namespace
}  // namespace zax
