// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

// The console's history file against what may lie at its name: links, a
// FIFO, a folder, another user's file, a file far too large, one others can
// read.

#include "app/HistoryFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/TempFolder.h"

namespace zax {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

unsigned modeOf(const fs::path& file) {
  struct stat status {};
  return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

std::string numberedLines(int from, int to) {
  std::string text;
  for (int i = from; i < to; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

TEST(HistoryFile, LinesAreKeptBetweenSessionsInAFileOfTheUsersAlone) {
  TempFolder folder;
  const auto file = folder / "state/omnizax/history";
  std::string problem;
  {
    auto history = HistoryFile::open(file, problem);
    ASSERT_TRUE(history) << problem;
    EXPECT_TRUE(history->lines().empty());
    EXPECT_EQ(history->append("what is your name"), "");
    EXPECT_EQ(history->append("/help"), "");
  }
  EXPECT_EQ(folder.read("state/omnizax/history"), "what is your name\n/help\n");
  EXPECT_EQ(modeOf(file), 0600u);
  const auto next = HistoryFile::open(file, problem);
  ASSERT_TRUE(next) << problem;
  EXPECT_EQ(next->lines(), (std::deque<std::string>{"what is your name", "/help"}));
}

// Whatever lies at the name instead of a plain file of the user's is left
// as it is, and the history goes without a file.
TEST(HistoryFile, AnythingButAPlainFileOfTheUsersIsLeftAlone) {
  struct Row {
    const char* name;
    std::function<void(const TempFolder&, const fs::path& file)> plant;
    const char* problem;
  };
  const Row rows[] = {
      {"a link to a file of the user's",
       [](const TempFolder& folder, const fs::path& file) {
         folder.write("precious", "keep me\n");
         fs::create_symlink(folder / "precious", file);
       },
       "it is a symbolic link"},
      {"a dangling link",
       [](const TempFolder& folder, const fs::path& file) {
         fs::create_symlink(folder / "precious", file);
       },
       "it is a symbolic link"},
      {"a FIFO, which no one will ever open to write",
       [](const TempFolder&, const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
       "it is not a plain file"},
      {"a folder", [](const TempFolder&, const fs::path& file) { fs::create_directory(file); },
       "it is not a plain file"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempFolder folder;
    const auto file = folder / "history";
    row.plant(folder, file);
    std::string problem;
    EXPECT_FALSE(HistoryFile::open(file, problem));
    EXPECT_EQ(problem, row.problem);
    // The link's target is neither written, nor cut, nor made private, nor made.
    if (fs::exists(folder / "precious")) {
      EXPECT_EQ(folder.read("precious"), "keep me\n");
      EXPECT_NE(modeOf(folder / "precious"), 0600u);
    } else {
      EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "precious")));
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "history.new")));
  }
}

// A file that was fine when the session began and is replaced by a link
// during it: the next line is not written through the link.
TEST(HistoryFile, ALinkPlantedDuringTheSessionIsNotFollowed) {
  TempFolder folder;
  const auto file = folder / "history";
  std::string problem;
  auto history = HistoryFile::open(file, problem);
  ASSERT_TRUE(history) << problem;
  folder.write("precious", "keep me\n");
  fs::remove(file);
  fs::create_symlink(folder / "precious", file);
  EXPECT_EQ(history->append("typed"), "it is a symbolic link");
  EXPECT_EQ(folder.read("precious"), "keep me\n");
}

// A rewrite that cannot be made is told with the system's reason.
TEST(HistoryFile, ARewriteThatFailsSaysWhy) {
  TempFolder folder;
  const auto file = folder / "history";
  std::string problem;
  auto history = HistoryFile::open(file, problem);
  ASSERT_TRUE(history) << problem;
  fs::create_directory(folder / "history.new");
  std::string told;
  for (int i = 0; i <= kHistoryLines && told.empty(); ++i) {
    told = history->append("line " + std::to_string(i));
  }
  EXPECT_EQ(told, std::strerror(EISDIR));
}

TEST(HistoryFile, AnotherUsersFileIsLeftAlone) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  TempFolder folder;
  const auto file = folder / "history";
  folder.write("history", "theirs\n");
  ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
  std::string problem;
  EXPECT_FALSE(HistoryFile::open(file, problem));
  EXPECT_EQ(problem, "it belongs to another user");
  EXPECT_EQ(folder.read("history"), "theirs\n");
}

TEST(HistoryFile, AFileOfAnyOtherModeIsMadeTheUsersAlone) {
  for (const unsigned mode : {0644u, 0640u, 0660u, 0604u, 0700u}) {
    SCOPED_TRACE(mode);
    TempFolder folder;
    const auto file = folder / "history";
    folder.write("history", "hello\n");
    fs::permissions(file, fs::perms(mode));
    std::string problem;
    const auto history = HistoryFile::open(file, problem);
    ASSERT_TRUE(history) << problem;
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(folder.read("history"), "hello\n");
  }
}

// Only the latest lines count: a long file is cut down to them at once, and
// of a huge one only the end is read (this one, sparse, is a terabyte: read
// whole, it could not be held).
TEST(HistoryFile, ALongOrHugeFileIsCutDownToItsLatestLines) {
  struct Row {
    const char* name;
    std::uint64_t emptyStart;  // bytes of nothing before the lines
    int lines;
  };
  const Row rows[] = {
      {"1,500 lines", 0, 1500},
      {"a terabyte", std::uint64_t{1} << 40, 1200},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempFolder folder;
    const auto file = folder / "history";
    {
      std::ofstream out(file, std::ios::binary);
      ASSERT_TRUE(out);
    }
    fs::resize_file(file, row.emptyStart);
    {
      std::ofstream out(file, std::ios::binary | std::ios::app);
      out << "\n" << numberedLines(0, row.lines) << "\n\n";
    }
    std::string problem;
    auto history = HistoryFile::open(file, problem);
    ASSERT_TRUE(history) << problem;
    ASSERT_EQ(history->lines().size(), static_cast<std::size_t>(kHistoryLines));
    EXPECT_EQ(history->lines().front(), "line " + std::to_string(row.lines - kHistoryLines));
    EXPECT_EQ(history->lines().back(), "line " + std::to_string(row.lines - 1));
    const std::string kept = numberedLines(row.lines - kHistoryLines, row.lines);
    EXPECT_EQ(folder.read("history"), kept);
    EXPECT_EQ(modeOf(file), 0600u);
    // Past the thousandth line, each new one pushes out the oldest.
    EXPECT_EQ(history->append("newest"), "");
    EXPECT_EQ(folder.read("history"), kept.substr(kept.find('\n') + 1) + "newest\n");
    EXPECT_FALSE(fs::exists(folder / "history.new"));
  }
}

// Of a file larger than what is read, the tail begins inside a line: the
// piece before its first line end is the end of a line, not a line. Each of
// these lines is long enough that the tail holds fewer than are kept, so a
// piece kept would be the oldest line.
TEST(HistoryFile, TheLineThatTheReadLimitCutsIsNotKept) {
  constexpr std::size_t kLineBytes = 8000;
  constexpr int kLines = 600;
  TempFolder folder;
  std::string text;
  for (int i = 0; i < kLines; ++i) {
    const std::string number = std::to_string(1000 + i).substr(1);
    text += "line " + number + " " + std::string(kLineBytes - 10, 'x') + "\n";
  }
  ASSERT_GT(text.size(), kHistoryReadLimit);
  ASSERT_NE((text.size() - kHistoryReadLimit) % kLineBytes, 0u) << "the cut falls inside a line";
  folder.write("history", text);
  std::string problem;
  const auto history = HistoryFile::open(folder / "history", problem);
  ASSERT_TRUE(history) << problem;
  const std::size_t whole = kHistoryReadLimit / kLineBytes;  // the lines wholly in the tail
  ASSERT_EQ(history->lines().size(), whole);
  const std::string oldest = std::to_string(1000 + kLines - whole).substr(1);
  EXPECT_EQ(history->lines().front().substr(0, 9), "line " + oldest + " ");
  EXPECT_EQ(folder.read("history"), text.substr(text.size() - whole * kLineBytes));
}

// The thousandth line is kept with all before it; only the next pushes out
// the oldest.
TEST(HistoryFile, TheThousandthLineIsKeptAndOnlyTheNextPushesOutTheOldest) {
  TempFolder folder;
  folder.write("history", numberedLines(0, kHistoryLines - 1));
  std::string problem;
  auto history = HistoryFile::open(folder / "history", problem);
  ASSERT_TRUE(history) << problem;
  EXPECT_EQ(history->append("thousandth"), "");
  EXPECT_EQ(history->lines().size(), static_cast<std::size_t>(kHistoryLines));
  EXPECT_EQ(folder.read("history"), numberedLines(0, kHistoryLines - 1) + "thousandth\n");
  EXPECT_EQ(history->append("next"), "");
  EXPECT_EQ(history->lines().size(), static_cast<std::size_t>(kHistoryLines));
  EXPECT_EQ(folder.read("history"), numberedLines(1, kHistoryLines - 1) + "thousandth\nnext\n");
}

}  // namespace
}  // namespace zax
