/*
 * Checks how files are read, appended to, replaced and removed, then runs the program's own
 * readers and writers against awkward things standing at their files' names. A Plant puts a FIFO,
 * a link, a folder or a plain file in place, and inChild() runs a call in a limited child process
 * whose answer comes back as text, so that a hang or a crash is just another wrong string. The
 * table kRewrites feeds the RewriteTest cases, and kReaders feeds the test that plants something
 * unreadable before each reader.
 */
#include "knowledge/TextFiles.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>

#include "desktop/FaceSettings.h"
#include "desktop/SetupFiles.h"
#include "knowledge/KnowledgeEditor.h"
#include "knowledge/SplitScanner.h"
#include "launcher/DesktopEntry.h"
#include "launcher/ProgramDatabaseBuild.h"
#include "launcher/ProgramDatabaseFile.h"
#include "persons/PersonFile.h"
#include "support/RecordingDialogs.h"
#include "support/TempFolder.h"

namespace zax {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// A reader that waits on a FIFO or reads an endless device must not take the
// tests with it: each such read runs in a child process with a few seconds
// and a little memory to spare, and says what it got through a pipe.
constexpr unsigned kSecondsToSpare = 5;
// 128 MiB, counted on top of what the process already has mapped.
constexpr std::uint64_t kMemoryToSpare = std::uint64_t{128} << 20;

void limitAddressSpace(std::uint64_t spare) {
  std::uint64_t pages = 0;
  // The first number in statm is the process's whole size in pages. With 4096-byte pages, 2000 of
  // them and 128 MiB to spare give a limit of 8192000 + 134217728 = 142409728 bytes.
  std::ifstream("/proc/self/statm") >> pages;
  const rlim_t most = pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + spare;
  // Soft and hard limit are set alike, which an ordinary process cannot undo, so this must only
  // run in a child.
  const rlimit limit{most, most};
  ::setrlimit(RLIMIT_AS, &limit);
}

// What `run` gave in a child process, or how the child ended instead.
std::string inChild(const std::function<std::string()>& run) {
  int ends[2];
  if (::pipe(ends) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no child process";
  if (child == 0) {
    ::close(ends[0]);
    // The limits are set after the fork, so the test process keeps its own. The alarm's signal is
    // left at its default action, which ends a child that waits or loops.
    limitAddressSpace(kMemoryToSpare);
    ::alarm(kSecondsToSpare);
    std::string outcome;
    // Running out of the spare memory throws bad_alloc, which comes back as text too.
    try {
      outcome = run();
    } catch (const std::exception& error) {
      outcome = std::string("threw: ") + error.what();  // the child must not go on testing
    }
    for (std::size_t sent = 0; sent < outcome.size();) {
      // write() may take only part of the text, so the loop goes on from where it stopped. Ending
      // with _exit() skips destructors and exit handlers, so the parent's objects, such as its
      // temporary folders, are not torn down from the child.
      const ssize_t written = ::write(ends[1], outcome.data() + sent, outcome.size() - sent);
      if (written <= 0) ::_exit(1);
      sent += static_cast<std::size_t>(written);
    }
    ::_exit(0);
  }
  ::close(ends[1]);
  std::string outcome;
  char block[4096];
  // Reading to the end comes before waitpid(): a child with more text than the pipe holds would
  // block in write() while the parent waited for it. The end is seen only because the parent has
  // closed its own write end.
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

// This and the two overloads below build the same wording from an expected errc and from an actual
// error_code, so results compare as plain strings.
std::string refused(std::errc error) { return "refused: " + std::make_error_code(error).message(); }

std::string outcome(const std::optional<std::string>& bytes, const std::error_code& error) {
  return bytes ? *bytes : "refused: " + error.message();
}

std::string outcome(const std::error_code& error) {
  return error ? "refused: " + error.message() : "done";
}

// What may stand at a data file's name.
using Plant = std::function<void(const fs::path& file)>;

Plant plainFile(std::string bytes) {
  // The lambda keeps its own copy of the bytes, because it runs after plainFile() has returned.
  return [bytes](const fs::path& file) { std::ofstream(file, std::ios::binary) << bytes; };
}
Plant linkTo(fs::path target) {
  // The target need not exist, and a relative one is resolved from the link's own folder:
  // ../OUTSIDE.DAT planted in data/ means the file beside data/.
  return [target](const fs::path& file) { fs::create_symlink(target, file); };
}
void fifo(const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }
void folder(const fs::path& file) { fs::create_directory(file); }
void nothing(const fs::path&) {}

TEST(TextFiles, ReadsOnlyPlainFilesUpToTheirLimitAndNeverWaits) {
  struct Case {
    const char* name;
    Plant plant;
    std::uint64_t limit;
    std::string outcome;
  };
  // The length is given because the text holds a zero byte, at which a plain C string would end: 3
  // + 2 + 3 + 1 + 5 = 14.
  const std::string text("one\r\ntwo\0three", 14);
  // /proc/self/status reports a size of 0 yet holds more than 16 bytes, so a check of the size
  // alone would let it through; the limit must also hold while reading.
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
  // A file longer than the limit is cut here, where readFileBytes() refuses it.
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
  // An error_code is false when there is no error, so EXPECT_FALSE means success here and in the
  // tests below.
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
  // A link gives ELOOP, whether or not its target exists, and a FIFO without a reader gives ENXIO,
  // which open() returns only when asked not to wait.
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
  // Nothing above 0 means that not a byte of NEW reached the pipe.
  EXPECT_LE(::read(reader, got, sizeof got), 0);
  ::close(reader);
}

TEST(TextFiles, AnAppendThatStopsPartWayIsTakenBack) {
  TempFolder temp;
  temp.write("OLD.DAT", "OLD");
  // The files may not grow past 5 bytes: each write stops part way.
  const auto appendWithRoomFor5Bytes = [](const fs::path& file) {
    return inChild([&] {
      // Ignored, the signal no longer ends the process and write() fails with EFBIG instead. The
      // limit is set in a child because lowering the hard one cannot be undone.
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{5, 5};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      return outcome(appendFileBytes(file, "NEW TEXT"));
    });
  };
  // OLD takes 3 of the 5 bytes, so 2 more go in before the write fails, and they must be cut off
  // again. NEW.DAT gets 5 bytes, but as the append created it, it must disappear altogether.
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

// Every file the program rewrites, rewritten by its own writer. A NAME.new
// such as PROGRAMS.DAT.new or LEARN.DAT.new planted as a link must not send the
// rewrite elsewhere, and one left by a killed rewrite must not stay.
struct Rewrite {
  const char* name;
  const char* file;
  std::function<bool(const std::filesystem::path& folder)> run;  // whether it says it succeeded
};

// A disk without a single shortcut.
class NoFolders final : public FolderLister {
 public:
  // The listing is left as it came and no error is given, so the build finds nothing to store but
  // still saves.
  std::error_code list(const std::string&, bool (*)(std::string_view), FolderListing&) override {
    return {};
  }
};

// The rows run one after another in the same data folder. Opening the editor leaves LEARN.DAT as
// it was, so the second row still finds its record there.
const Rewrite kRewrites[] = {
    {"the editor's working copy as it opens", "LEARNTMP.TMP",
     [](const std::filesystem::path& folder) {
       RecordingDialogs dialogs;
       KnowledgeEditor editor(folder, dialogs);
       return editor.open();
     }},
    {"LEARN.DAT after an accepted change", "LEARN.DAT",
     [](const std::filesystem::path& folder) {
       RecordingDialogs dialogs;
       KnowledgeEditor editor(folder, dialogs);
       if (!editor.open()) return false;
       editor.setReply("CHANGED");
       editor.acceptEntry();
       return editor.isOpen();
     }},
    {"PROGRAMS.DAT", "PROGRAMS.DAT",
     [](const std::filesystem::path& folder) {
       NoFolders lister;
       RecordingDialogs dialogs;
       return buildProgramDatabase({"/"}, folder / "PROGRAMS.DAT", lister, dialogs).saved;
     }},
    {"a person file", "BOB.ZAX",
     [](const std::filesystem::path& folder) {
       return writePersonFile(folder, "BOB", Person{.name = "BOB", .gender = "M"});
     }},
    {"the face settings", "FACE.INI",
     [](const std::filesystem::path& folder) {
       return FaceSettings(folder).choose(TalkingSpeed::fast);
     }},
    {"the installation marker", "ZAX.INI",
     [](const std::filesystem::path& folder) { return !writeInstallationMarker(folder); }},
};

class RewriteTest : public ::testing::Test {
 protected:
  RewriteTest() {
    std::filesystem::create_directory(data);
    for (const Rewrite& rewrite : kRewrites) temp.write(inData(rewrite.file), initial(rewrite.file));
  }
  // LEARN.DAT holds a record for the editor; every other file just "OLD".
  static std::string initial(const std::string& file) {
    // The starting text must differ from what each writer produces, as expectRewritten() takes a
    // changed content as proof that the writer ran.
    return file == "LEARN.DAT" ? "True\r\nOLD\r\nOLD\r\n" : "OLD";
  }
  static std::string inData(const std::string& file) { return "data/" + file; }
  void expectRewritten(const Rewrite& rewrite) {
    EXPECT_NE(temp.read(inData(rewrite.file)), initial(rewrite.file)) << rewrite.name;
    const auto fresh = data / (std::string(rewrite.file) + ".new");
    // symlink_status() does not follow links, so a planted link still at NAME.new is found even if
    // its target is gone.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(fresh))) << rewrite.name;
  }
  TempFolder temp;
  std::filesystem::path data = temp / "data";
};

TEST_F(RewriteTest, APlantedLinkAtTheNewNameLeavesItsTargetAlone) {
  temp.write("target", "KEEP");
  for (const Rewrite& rewrite : kRewrites) {
    const std::filesystem::path fresh = data / (std::string(rewrite.file) + ".new");
    // Opening this name for writing would go through the link and overwrite KEEP, so the writer
    // has to get rid of the link itself.
    std::filesystem::create_symlink(temp / "target", fresh);
    EXPECT_TRUE(rewrite.run(data)) << rewrite.name;
    EXPECT_EQ(temp.read("target"), "KEEP") << rewrite.name;
    expectRewritten(rewrite);
  }
}

TEST_F(RewriteTest, ANewFileLeftByAKilledRewriteIsReplaced) {
  for (const Rewrite& rewrite : kRewrites) {
    temp.write(inData(rewrite.file) + ".new", "HALF WRITT");
    EXPECT_TRUE(rewrite.run(data)) << rewrite.name;
    expectRewritten(rewrite);
  }
}

// Every reader of a data file, and what it makes of a file it cannot read
// (as it always has of a folder): each must come to that at once for a FIFO
// or an endless device too.
struct Reader {
  const char* name;
  const char* file;
  std::function<std::string(const fs::path& folder)> read;  // what the user is shown
  std::string failure;
};

std::string messagesOf(const RecordingDialogs& dialogs) {
  std::string text;
  // A line end after each message keeps two messages distinct from one long one, and no message
  // gives an empty string.
  for (const std::string& message : dialogs.messageTexts()) text += message + "\n";
  return text;
}

const Reader kReaders[] = {
    {"the face settings", "FACE.INI",
     [](const fs::path& folder) {
       const FaceIniLines lines = readFaceIni(folder);
       return "speed '" + lines.speed + "', face '" + lines.face + "'";
     },
     "speed '', face ''"},
    {"a person file loaded from the main menu", "BOB.ZAX",
     [](const fs::path& folder) {
       ConversationState state;
       ChatModel chat;
       RecordingDialogs dialogs;
       dialogs.filesToOpen = {"BOB.ZAX"};
       PersonContext context{folder, state, chat, dialogs};
       loadPerson(context, LoadCaller::mainMenu);
       return messagesOf(dialogs);
     },
     loadErrorMessage(57, 1) + "\n"},
    {"the program list", "PROGRAMS.DAT",
     [](const fs::path& folder) {
       // Two readers of the same file are checked in one row: the listing must be empty and the
       // lookup must find no path.
       return std::to_string(readProgramRecords(folder / "PROGRAMS.DAT").size()) + " programs, " +
              findProgramPath(folder / "PROGRAMS.DAT", "CLIP").value_or("no path");
     },
     "0 programs, no path"},
    {"a desktop entry", "zax.desktop",
     [](const fs::path& folder) {
       return std::string(readDesktopEntry(folder / "zax.desktop") ? "an entry" : "no entry");
     },
     "no entry"},
    {"the knowledge editor", "LEARN.DAT",
     [](const fs::path& folder) {
       RecordingDialogs dialogs;
       KnowledgeEditor editor(folder, dialogs);
       editor.open();
       return messagesOf(dialogs);
     },
     "FILE IS EMPTY, PLEASE TEACH ME SOMETHING AND THE FILE WON'T BE EMPTY ANYMORE\n"},
    {"the knowledge scan", "MOREKNOW.zx",
     [](const fs::path& folder) {
       SplitScanner scanner;
       KnowledgeMatch match;
       const bool answered = scanner.scan(folder / "MOREKNOW.zx", TriggerMatcher("HELLO"), match);
       return std::string(answered ? "an answer" : "no answer");
     },
     "no answer"},
};

TEST(TextFiles, EveryReaderTakesWhatIsNoPlainFileAsAFileItCannotRead) {
  const std::pair<const char*, Plant> plants[] = {
      {"a FIFO", fifo},
      {"a link to /dev/zero", linkTo("/dev/zero")},
      {"a folder", folder},
  };
  for (const Reader& reader : kReaders) {
    for (const auto& [what, plant] : plants) {
      // A new folder for each pair keeps the planted things apart; six readers and three plants
      // make 18 children.
      TempFolder temp;
      plant(temp / reader.file);
      EXPECT_EQ(inChild([&] { return reader.read(temp.path()); }), reader.failure)
          << reader.name << ", " << what;
    }
  }
}

TEST(TextFiles, AReplacedFileKeepsItsPermissions) {
  namespace fs = std::filesystem;
  TempFolder folder;
  folder.write("BOB.ZAX", "old");
  fs::permissions(folder / "BOB.ZAX", fs::perms::owner_read | fs::perms::owner_write);
  // The rewrite makes a new file and renames it over the old one, so the old permissions survive
  // only if they are carried over to it.
  EXPECT_FALSE(replaceFileBytes(folder / "BOB.ZAX", "new"));
  EXPECT_EQ(fs::status(folder / "BOB.ZAX").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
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
