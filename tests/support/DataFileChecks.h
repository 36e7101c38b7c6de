#pragma once
// What every reader and writer of a data file must withstand: something other
// than a plain file where the file should be (a FIFO, a device, a folder),
// and a planted link or a leftover at the rewrite's NAME.new. Each reader's
// and writer's tests give their rows; the checks here run them.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <string>

#include "support/RecordingDialogs.h"
#include "support/TempFolder.h"

namespace zax::test {

namespace fs = std::filesystem;

// A reader that waits on a FIFO or reads an endless device must not take the
// tests with it: each such read runs in a child process with a few seconds
// and a little memory to spare, and says what it got through a pipe.
constexpr unsigned kSecondsToSpare = 5;
constexpr std::uint64_t kMemoryToSpare = std::uint64_t{128} << 20;

inline void limitAddressSpace(std::uint64_t spare) {
  std::uint64_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  const rlim_t most = pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + spare;
  const rlimit limit{most, most};
  ::setrlimit(RLIMIT_AS, &limit);
}

// What `run` gave in a child process, or how the child ended instead.
inline std::string inChild(const std::function<std::string()>& run) {
  int ends[2];
  if (::pipe(ends) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no child process";
  if (child == 0) {
    ::close(ends[0]);
    limitAddressSpace(kMemoryToSpare);
    ::alarm(kSecondsToSpare);
    std::string outcome;
    try {
      outcome = run();
    } catch (const std::exception& error) {
      outcome = std::string("threw: ") + error.what();  // the child must not go on testing
    }
    for (std::size_t sent = 0; sent < outcome.size();) {
      const ssize_t written = ::write(ends[1], outcome.data() + sent, outcome.size() - sent);
      if (written <= 0) ::_exit(1);
      sent += static_cast<std::size_t>(written);
    }
    ::_exit(0);
  }
  ::close(ends[1]);
  std::string outcome;
  char block[4096];
  for (ssize_t got; (got = ::read(ends[0], block, sizeof block)) != 0;) {
    if (got > 0) outcome.append(block, static_cast<std::size_t>(got));
    if (got < 0 && errno != EINTR) break;
  }
  ::close(ends[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
    return "still busy after " + std::to_string(kSecondsToSpare) + " s";
  }
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  return outcome;
}

// What may stand at a data file's name.
using Plant = std::function<void(const fs::path& file)>;

inline Plant plainFile(std::string bytes) {
  return [bytes](const fs::path& file) { std::ofstream(file, std::ios::binary) << bytes; };
}
inline Plant linkTo(fs::path target) {
  return [target](const fs::path& file) { fs::create_symlink(target, file); };
}
inline void fifo(const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }
inline void folder(const fs::path& file) { fs::create_directory(file); }
inline void nothing(const fs::path&) {}

/// A reader of a data file, and what it makes of a file it cannot read (as
/// it always has of a folder): it must come to that at once for a FIFO or an
/// endless device too.
struct Reader {
  const char* name;
  const char* file;
  std::function<std::string(const fs::path& folder)> read;  // what the user is shown
  std::string failure;
};

/// The messages shown, a line each.
inline std::string messagesOf(const RecordingDialogs& dialogs) {
  std::string text;
  for (const std::string& message : dialogs.messageTexts()) text += message + "\n";
  return text;
}

/// Each reader on a FIFO, a link to /dev/zero and a folder at its file's name.
inline void expectEachTakesWhatIsNoPlainFileAsAFileItCannotRead(std::span<const Reader> readers) {
  const std::pair<const char*, Plant> plants[] = {
      {"a FIFO", fifo},
      {"a link to /dev/zero", linkTo("/dev/zero")},
      {"a folder", folder},
  };
  for (const Reader& reader : readers) {
    for (const auto& [what, plant] : plants) {
      TempFolder temp;
      plant(temp / reader.file);
      EXPECT_EQ(inChild([&] { return reader.read(temp.path()); }), reader.failure)
          << reader.name << ", " << what;
    }
  }
}

/// A writer that rewrites a data file: NAME.new planted as a link must not
/// send the rewrite elsewhere, and one left by a killed rewrite must not stay.
struct Rewrite {
  const char* name;
  const char* file;
  std::function<bool(const fs::path& folder)> run;           // whether it says it succeeded
  std::string before = "OLD";                                // the file's content before it
  std::function<void(const TempFolder& temp)> prepare = {};  // other files it needs in data/
};

inline void expectRewritten(const TempFolder& temp, const Rewrite& rewrite) {
  EXPECT_NE(temp.read("data/" + std::string(rewrite.file)), rewrite.before) << rewrite.name;
  const auto fresh = temp / "data" / (std::string(rewrite.file) + ".new");
  EXPECT_FALSE(fs::exists(fs::symlink_status(fresh))) << rewrite.name;
}

/// Each rewrite with a link at NAME.new, then with a half-written NAME.new.
inline void expectEachRewritesItsFileWhole(std::span<const Rewrite> rewrites) {
  for (const Rewrite& rewrite : rewrites) {
    TempFolder temp;
    fs::create_directory(temp / "data");
    const std::string file = "data/" + std::string(rewrite.file);
    if (rewrite.prepare) rewrite.prepare(temp);
    temp.write(file, rewrite.before);
    temp.write("target", "KEEP");
    fs::create_symlink(temp / "target", temp / (file + ".new"));
    EXPECT_TRUE(rewrite.run(temp / "data")) << rewrite.name << ", a planted link";
    EXPECT_EQ(temp.read("target"), "KEEP") << rewrite.name;
    expectRewritten(temp, rewrite);

    temp.write(file, rewrite.before);
    temp.write(file + ".new", "HALF WRITT");
    EXPECT_TRUE(rewrite.run(temp / "data")) << rewrite.name << ", a leftover";
    expectRewritten(temp, rewrite);
  }
}

}  // namespace zax::test
