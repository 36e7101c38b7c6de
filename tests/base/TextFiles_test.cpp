#include "base/TextFiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <vector>

#include "support/DataFileChecks.h"

// Every write of the program's own code passes through here (tests_base is
// linked with --wrap=write): while a test watches, the permissions of each
// plain file written to, as they stand at that write, are noted.
namespace {
std::vector<unsigned>* modesAtWrites = nullptr;
}  // namespace

extern "C" ssize_t __real_write(int fd, const void* data, size_t size);
extern "C" ssize_t __wrap_write(int fd, const void* data, size_t size) {
  struct stat status;
  if (modesAtWrites && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    modesAtWrites->push_back(status.st_mode & 07777);
  }
  return __real_write(fd, data, size);
}

namespace zax {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using namespace test;  // the plants and inChild

std::string refused(std::errc error) { return "refused: " + std::make_error_code(error).message(); }

std::string outcome(const std::optional<std::string>& bytes, const std::error_code& error) {
  return bytes ? *bytes : "refused: " + error.message();
}

std::string outcome(const std::error_code& error) {
  return error ? "refused: " + error.message() : "done";
}

TEST(TextFiles, ReadsOnlyPlainFilesUpToTheirLimitAndNeverWaits) {
  struct Case {
    const char* name;
    Plant plant;
    std::uint64_t limit;
    std::string outcome;
  };
  const std::string text("one\r\ntwo\0three", 14);
  const Case cases[] = {
      {"a plain file", plainFile(text), kDefaultReadLimit, text},
      {"a link to a plain file",
       [](const fs::path& file) {
         plainFile("linked")(file.string() + ".real");
         linkTo(file.filename().string() + ".real")(file);
       },
       kDefaultReadLimit, "linked"},
      {"a file exactly at its limit", plainFile("12345678"), 8, "12345678"},
      {"a file one byte over its limit", plainFile("123456789"), 8,
       refused(std::errc::file_too_large)},
      {"a file longer than its size says (as in /proc)", linkTo("/proc/self/status"), 16,
       refused(std::errc::file_too_large)},
      {"a missing file", nothing, kDefaultReadLimit, refused(std::errc::no_such_file_or_directory)},
      {"a folder", folder, kDefaultReadLimit, refused(std::errc::is_a_directory)},
      {"a FIFO", fifo, kDefaultReadLimit, refused(std::errc::invalid_argument)},
      {"a link to an endless device", linkTo("/dev/zero"), kDefaultReadLimit,
       refused(std::errc::invalid_argument)},
  };
  for (const Case& c : cases) {
    TempFolder temp;
    const fs::path file = temp / "A.DAT";
    c.plant(file);
    const std::string got = inChild([&] {
      std::error_code error;
      const auto bytes = readFileBytes(file, error, c.limit);
      return outcome(bytes, error);
    });
    EXPECT_EQ(got, c.outcome) << c.name;
  }
}

TEST(TextFiles, ReadingTheStartOfAFileStopsAtItsLimitAndRefusesWhatIsNoPlainFile) {
  TempFolder temp;
  temp.write("A.DAT", "123456789");
  std::error_code error;
  EXPECT_EQ(readFilePrefix(temp / "A.DAT", 8, error), "12345678");
  EXPECT_EQ(readFilePrefix(temp / "A.DAT", 100, error), "123456789");
  fifo(temp / "FIFO.DAT");
  EXPECT_EQ(inChild([&] {
              const auto bytes = readFilePrefix(temp / "FIFO.DAT", 8, error);
              return outcome(bytes, error);
            }),
            refused(std::errc::invalid_argument));
}

TEST(TextFiles, AppendCreatesAndExtends) {
  TempFolder folder;
  EXPECT_FALSE(appendFileBytes(folder / "A.DAT", "one\r\n"));
  EXPECT_FALSE(appendFileBytes(folder / "A.DAT", "two\r\n"));
  EXPECT_EQ(folder.read("A.DAT"), "one\r\ntwo\r\n");
}

TEST(TextFiles, AppendsNeverFollowALinkNorWriteIntoAFifo) {
  struct Case {
    const char* name;
    Plant plant;
    std::string outcome;
  };
  const Case cases[] = {
      {"a link to a file elsewhere", linkTo("../OUTSIDE.DAT"),
       refused(std::errc::too_many_symbolic_link_levels)},
      {"a link to a file that is not there yet", linkTo("../MISSING.DAT"),
       refused(std::errc::too_many_symbolic_link_levels)},
      {"a FIFO nobody reads", fifo, refused(std::errc::no_such_device_or_address)},
  };
  for (const Case& c : cases) {
    TempFolder temp;
    fs::create_directory(temp / "data");
    temp.write("OUTSIDE.DAT", "KEEP");
    c.plant(temp / "data" / "LEARN.DAT");
    EXPECT_EQ(inChild([&] { return outcome(appendFileBytes(temp / "data" / "LEARN.DAT", "NEW")); }),
              c.outcome)
        << c.name;
    EXPECT_EQ(temp.read("OUTSIDE.DAT"), "KEEP") << c.name;
    EXPECT_FALSE(fs::exists(temp / "MISSING.DAT")) << c.name;
  }

  // A FIFO that someone reads opens, but is still no file to append to.
  TempFolder temp;
  fifo(temp / "LEARN.DAT");
  const int reader = ::open((temp / "LEARN.DAT").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(inChild([&] { return outcome(appendFileBytes(temp / "LEARN.DAT", "NEW")); }),
            refused(std::errc::invalid_argument));
  char got[8];
  EXPECT_LE(::read(reader, got, sizeof got), 0);
  ::close(reader);
}

// A user id no account of this machine is likely to have.
constexpr uid_t kAnotherUser = 4242;

// In the working folder (a relative name), another user's file is neither
// read nor appended to; the same file named by its whole path (an
// installed asset) is read as ever.
TEST(TextFiles, AnotherUsersFileOfTheWorkingFolderIsNeitherReadNorAppendedTo) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user takes root";
  TempFolder temp;
  temp.write("LEARN.DAT", "THEIRS");
  ASSERT_EQ(::chown((temp / "LEARN.DAT").c_str(), kAnotherUser, kAnotherUser), 0);
  const fs::path before = fs::current_path();
  fs::current_path(temp.path());
  std::error_code readError;
  const auto read = readFileBytes("LEARN.DAT", readError);
  std::error_code prefixError;
  const auto prefix = readFilePrefix("./LEARN.DAT", 3, prefixError);
  const std::error_code appendError = appendFileBytes("LEARN.DAT", "MY SECRET");
  fs::current_path(before);
  EXPECT_EQ(outcome(read, readError), refused(std::errc::permission_denied));
  EXPECT_EQ(outcome(prefix, prefixError), refused(std::errc::permission_denied));
  EXPECT_EQ(outcome(appendError), refused(std::errc::permission_denied));
  EXPECT_EQ(temp.read("LEARN.DAT"), "THEIRS");
  std::error_code error;
  EXPECT_EQ(readFileBytes(temp / "LEARN.DAT", error), "THEIRS");
}

TEST(TextFiles, AnAppendThatStopsPartWayIsTakenBack) {
  TempFolder temp;
  temp.write("OLD.DAT", "OLD");
  // The files may not grow past 5 bytes: each write stops part way.
  const auto appendWithRoomFor5Bytes = [](const fs::path& file) {
    return inChild([&] {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{5, 5};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      return outcome(appendFileBytes(file, "NEW TEXT"));
    });
  };
  EXPECT_EQ(appendWithRoomFor5Bytes(temp / "OLD.DAT"), refused(std::errc::file_too_large));
  EXPECT_EQ(temp.read("OLD.DAT"), "OLD");
  EXPECT_EQ(appendWithRoomFor5Bytes(temp / "NEW.DAT"), refused(std::errc::file_too_large));
  EXPECT_FALSE(fs::exists(temp / "NEW.DAT"));
}

TEST(TextFiles, ReplaceWritesANewFileAndRenamesIt) {
  TempFolder folder;
  folder.write("A.DAT", "old");
  EXPECT_FALSE(replaceFileBytes(folder / "A.DAT", "new"));
  EXPECT_EQ(folder.read("A.DAT"), "new");
  EXPECT_FALSE(std::filesystem::exists(folder / "A.DAT.new"));
}

TEST(TextFiles, AFailedReplaceOrAppendLeavesTheFileAsItWas) {
  TempFolder folder;
  folder.write("A.DAT", "old");
  // The new file cannot be made: something else already has its name.
  std::filesystem::create_directory(folder / "A.DAT.new");
  EXPECT_TRUE(replaceFileBytes(folder / "A.DAT", "new"));
  EXPECT_EQ(folder.read("A.DAT"), "old");

  std::filesystem::create_directory(folder / "B.DAT");
  EXPECT_TRUE(appendFileBytes(folder / "B.DAT", "text"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "B.DAT"));
}

// The new copy has its permissions before a byte is in it: a person file
// the user made private is never, not even while it is written, readable
// by others; and the rewritten file has exactly the permissions it is to have.
TEST(TextFiles, ARewrittenFileIsNeverReadableByMoreThanItIsToBe) {
  struct Row {
    const char* name;
    std::function<void(const fs::path& file)> plant;
    FileAccess access;
    unsigned mode;
  };
  const auto withMode = [](unsigned mode) {
    return [mode](const fs::path& file) {
      std::ofstream(file) << "old";
      fs::permissions(file, fs::perms(mode));
    };
  };
  const Row rows[] = {
      {"a person file made private", withMode(0600), FileAccess::asBefore, 0600},
      {"a file others may read", withMode(0644), FileAccess::asBefore, 0644},
      {"wider than the umask", withMode(0664), FileAccess::asBefore, 0664},
      {"a new file, as the umask has it", [](const fs::path&) {}, FileAccess::asBefore, 0644},
      {"a link round in a loop, whose old permissions cannot be told",
       [](const fs::path& file) { fs::create_symlink(file.filename(), file); },
       FileAccess::asBefore, 0600},
      {"the user's alone, whatever the old file's", withMode(0644), FileAccess::userOnly, 0600},
      {"the user's alone, new", [](const fs::path&) {}, FileAccess::userOnly, 0600},
  };
  const mode_t umaskBefore = ::umask(022);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempFolder folder;
    const fs::path file = folder / "BOB.ZAX";
    row.plant(file);
    std::vector<unsigned> modes;
    modesAtWrites = &modes;
    const std::error_code error = replaceFileBytes(file, "new person", row.access);
    modesAtWrites = nullptr;
    ASSERT_FALSE(error) << error.message();
    ASSERT_FALSE(modes.empty());
    for (const unsigned mode : modes) EXPECT_EQ(mode, row.mode) << std::oct << mode;
    EXPECT_EQ(static_cast<unsigned>(fs::symlink_status(file).permissions()), row.mode);
    EXPECT_EQ(folder.read("BOB.ZAX"), "new person");
  }
  ::umask(umaskBefore);
}

TEST(TextFiles, RemovingAMissingFileIsNoError) {
  TempFolder folder;
  folder.write("A.DAT", "x");
  EXPECT_FALSE(removeFile(folder / "A.DAT"));
  EXPECT_FALSE(std::filesystem::exists(folder / "A.DAT"));
  EXPECT_FALSE(removeFile(folder / "A.DAT"));
}

}  // namespace
}  // namespace zax
