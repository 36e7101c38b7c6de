#include "setup/Unpack.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "support/TempFolder.h"

namespace zax {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

struct Entry {
  std::string name;
  std::string content;
  int mode = 0644;
  int type = AE_IFREG;
  std::string linkTarget;    // for AE_IFLNK
  std::time_t modified = 0;  // 0: none given
};

/// How an archive is written: libarchive's format and its options, an
/// outside filter, and whether the entries' sizes are left to the data
/// descriptors that follow their data.
struct Packing {
  int format = ARCHIVE_FORMAT_ZIP;
  const char* options = nullptr;  // e.g. "zip:compression=store"
  int filter = ARCHIVE_FILTER_NONE;
  bool sizesAfterData = false;
};

// The bytes of an archive of `entries`.
std::string archiveBytes(const std::vector<Entry>& entries, const Packing& packing = {}) {
  std::vector<char> buffer(8 << 20);
  size_t used = 0;
  archive* out = archive_write_new();
  archive_write_set_format(out, packing.format);
  if (packing.filter != ARCHIVE_FILTER_NONE) archive_write_add_filter(out, packing.filter);
  if (packing.options) archive_write_set_options(out, packing.options);
  archive_write_open_memory(out, buffer.data(), buffer.size(), &used);
  for (const Entry& item : entries) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, item.name.c_str());
    archive_entry_set_filetype(entry, static_cast<unsigned>(item.type));
    archive_entry_set_perm(entry, static_cast<mode_t>(item.mode));
    if (item.type == AE_IFLNK) archive_entry_set_symlink(entry, item.linkTarget.c_str());
    if (item.modified) archive_entry_set_mtime(entry, item.modified, 0);
    if (item.type == AE_IFREG && !packing.sizesAfterData) {
      archive_entry_set_size(entry, static_cast<la_int64_t>(item.content.size()));
    }
    EXPECT_EQ(archive_write_header(out, entry), ARCHIVE_OK) << item.name;
    archive_write_data(out, item.content.data(), item.content.size());
    archive_entry_free(entry);
  }
  archive_write_close(out);
  archive_write_free(out);
  return {buffer.data(), used};
}

// Gives the `index`th entry of a zip's central directory the file type and
// mode `mode` (libarchive's zip writer makes no devices or FIFOs).
std::string withUnixMode(std::string zip, int index, unsigned mode) {
  size_t at = 0;
  // Each further search starts 4 bytes on, past the signature just found, or it would find the
  // same header again. The zip must hold more than `index` entries, and no data that contains the
  // signature.
  for (int i = 0; i <= index; ++i) at = zip.find("PK\x01\x02", i == 0 ? 0 : at + 4);
  // Bytes 38 to 41 of a central header are the external attributes, whose upper half holds the
  // Unix mode, low byte first. S_IFCHR | 0666 is 0x21B6, so B6 goes to byte 40 and 21 to byte 41.
  zip[at + 40] = static_cast<char>(mode & 0xff);
  zip[at + 41] = static_cast<char>((mode >> 8) & 0xff);
  return zip;
}

/// An archive in a folder of its own, unpacked by pkunzip into the folder
/// `here`, which is the current folder of the run.
struct ToolRun {
  int status = -1;
  std::string err;
  std::string out;
};
class Unpacking {
 public:
  Unpacking() { fs::create_directories(here()); }
  fs::path here() const { return root_ / "here"; }
  // Lies beside `here` and not in it, as out.txt and err.txt do, so that contents() lists only
  // what was unpacked.
  fs::path archive() const { return root_ / "clntk200.zip"; }

  ToolRun run(const std::string& bytes, const std::string& environment = "") const {
    root_.write("clntk200.zip", bytes);
    // The cd and the umask happen in the child shell and leave this process as it was.
    // `environment` is shell text placed right before the program, so an assignment such as
    // PATH=... holds for pkunzip alone.
    const std::string command = "cd '" + here().string() + "' && umask 002 && " + environment +
                                " '" PKUNZIP_BINARY "' '" + archive().string() + "' > '" +
                                (root_ / "out.txt").string() + "' 2> '" +
                                (root_ / "err.txt").string() + "'";
    const int raw = std::system(command.c_str());
    // The shell passes on the status of the last command it ran. A shell that did not exit
    // normally gives -1, which none of the tests expects.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, root_.read("err.txt"), root_.read("out.txt")};
  }

  /// Each thing in `here`, with its type and permission bits (as "file 0644").
  std::map<std::string, std::string> contents() const {
    std::map<std::string, std::string> found;
    for (const auto& item : fs::recursive_directory_iterator(here())) {
      struct stat info {};
      ::lstat(item.path().c_str(), &info);
      const char* kind = S_ISREG(info.st_mode)   ? "file"
                         : S_ISDIR(info.st_mode) ? "folder"
                         : S_ISLNK(info.st_mode) ? "link"
                                                 : "other";
      char text[32];
      std::snprintf(text, sizeof text, "%s %04o", kind, info.st_mode & 07777);
      found[item.path().lexically_relative(here()).string()] = text;
    }
    return found;
  }
  std::string read(const std::string& name) const { return root_.read("here/" + name); }

 private:
  TempFolder root_;
};

using Contents = std::map<std::string, std::string>;

TEST(PkunzipTest, UnpacksThePackageIntoTheCurrentFolderWithPlainPermissions) {
  Unpacking unpacking;
  const ToolRun run = unpacking.run(archiveBytes({
      {"Setup", "#!/bin/sh\n", 0755},
      {"README.TXT", "read me", 0666},
      {"setuid", "x", 04777},
      {"group-runs", "x", 0654},
      {"others-run", "x", 0645},
      {"voices/", "", 0777, AE_IFDIR},
      {"lib/cliptalk/README", "speaks", 0600},
      {"dated", "d", 0644, AE_IFREG, "", 1700000000},
  }));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(unpacking.read("Setup"), "#!/bin/sh\n");
  EXPECT_EQ(unpacking.read("lib/cliptalk/README"), "speaks");
  // Only the executable bits come from the archive (anybody's makes the file
  // runnable), and even with the umask 002 nothing is group-writable.
  EXPECT_EQ(unpacking.contents(), (Contents{{"Setup", "file 0755"},
                                            {"README.TXT", "file 0644"},
                                            {"setuid", "file 0755"},
                                            {"group-runs", "file 0755"},
                                            {"others-run", "file 0755"},
                                            {"voices", "folder 0755"},
                                            {"lib", "folder 0755"},
                                            {"lib/cliptalk", "folder 0755"},
                                            {"lib/cliptalk/README", "file 0644"},
                                            {"dated", "file 0644"}}));
  // The archive's times are kept.
  struct stat info {};
  ASSERT_EQ(::stat((unpacking.here() / "dated").c_str(), &info), 0);
  EXPECT_EQ(info.st_mtime, 1700000000);
}

TEST(PkunzipTest, EntriesThatAreNotPlainFilesOrFoldersInsideAreRefused) {
  struct Row {
    const char* name;
    std::string archive;
    const char* message;    // in the refusal; "" when nothing is refused
    Contents contents;      // what is unpacked all the same
    bool linkHere = false;  // this folder holds "out", a link to the outside, already
  };
  TempFolder outside;
  const std::string away = (outside / "away").string();
  const std::string file = archiveBytes({{"device", ""}, {"kept", "k"}});
  const Row rows[] = {
      {"this folder itself",
       archiveBytes({{"./", "", 0777, AE_IFDIR}, {"kept", "k"}}),
       "./: refused, it names this folder itself",
       {{"kept", "file 0644"}}},
      {"character device",
       withUnixMode(file, 0, S_IFCHR | 0666),
       "device: refused, not a file or a folder",
       {{"kept", "file 0644"}}},
      {"block device",
       withUnixMode(file, 0, S_IFBLK | 0666),
       "device: refused, not a file or a folder",
       {{"kept", "file 0644"}}},
      // libarchive's zip reader reads a FIFO as a plain file.
      {"FIFO",
       withUnixMode(file, 0, S_IFIFO | 0666),
       "",
       {{"device", "file 0644"}, {"kept", "file 0644"}}},
      {"socket",
       withUnixMode(file, 0, S_IFSOCK | 0666),
       "device: refused, not a file or a folder",
       {{"kept", "file 0644"}}},
      {"dot-dot",
       archiveBytes({{"../away", "x"}}),
       "../away: refused, it would land outside this folder",
       {}},
      // Outside is not looked at as if it were here.
      {"dot-dot onto a file that is there",
       archiveBytes({{"../clntk200.zip", "x"}}),
       "../clntk200.zip: refused, it would land outside this folder",
       {}},
      {"absolute", archiveBytes({{away, "x"}}), "refused, it would land outside this folder", {}},
      {"link leaving the folder",
       archiveBytes({{"out", "", 0777, AE_IFLNK, outside.path()}}),
       "out: refused, symbolic links are not unpacked",
       {}},
      {"link leading up",
       archiveBytes({{"up", "", 0777, AE_IFLNK, "../.."}}),
       "up: refused, symbolic links are not unpacked",
       {}},
      // A file behind a refused link lands in a folder of this one.
      {"through a link",
       archiveBytes({{"out", "", 0777, AE_IFLNK, outside.path()}, {"out/away", "x"}}),
       "out: refused",
       {{"out", "folder 0755"}, {"out/away", "file 0644"}}},
      // A link that was here before is neither followed nor taken away.
      {"through a link already here",
       archiveBytes({{"out/away", "x"}}),
       "out/away: refused, it would land outside this folder",
       {{"out", "link 0777"}},
       true},
  };
  for (const Row& row : rows) {
    Unpacking unpacking;
    if (row.linkHere) fs::create_directory_symlink(outside.path(), unpacking.here() / "out");
    const fs::perms before = fs::status(unpacking.here()).permissions();
    const ToolRun run = unpacking.run(row.archive);
    EXPECT_EQ(run.status, *row.message ? 1 : 0) << row.name;
    EXPECT_NE(run.err.find(row.message), std::string::npos) << row.name << ": " << run.err;
    EXPECT_EQ(unpacking.contents(), row.contents) << row.name;
    EXPECT_EQ(fs::status(unpacking.here()).permissions(), before) << row.name;
    EXPECT_FALSE(fs::exists(outside / "away")) << row.name;
  }
}

TEST(PkunzipTest, AnythingButAWholeZipFailsWithAMessage) {
  struct Row {
    const char* name;
    std::string archive;
    const char* message;
    Contents contents;  // what is left
  };
  // Stored uncompressed, so that the data stands in the archive as it is: "good data" can be found
  // and changed, and a third of the whole ends somewhere within the 5,000 bytes of a.txt.
  const std::string whole =
      archiveBytes({{"a.txt", std::string(5000, 'a')}, {"b.txt", "good data"}},
                   {ARCHIVE_FORMAT_ZIP, "zip:compression=store"});
  std::string badCrc = whole;
  // Changes one letter and neither the length nor the recorded checksum, so only the comparison of
  // checksums can reveal the damage.
  badCrc[badCrc.find("good data")] = 'G';
  // In the row with the bad check value a.txt stays, as it was complete before the damage was met,
  // while nothing of b.txt does. Going past a cap is different: it takes back everything.
  const Row rows[] = {
      {"cut short", whole.substr(0, whole.size() / 3), "damaged archive: a.txt: ", {}},
      {"bad check value", badCrc, "damaged archive: b.txt: ZIP bad CRC", {{"a.txt", "file 0644"}}},
      {"noise", "PK\x03\x04 this is not an archive at all", "clntk200.zip: ", {}},
      {"no entries", archiveBytes({}), "clntk200.zip: the archive holds nothing", {}},
      {"no bytes", "", "clntk200.zip: not a readable zip archive", {}},
      {"bzip2 tar named .zip",
       archiveBytes({{"Setup", "x"}}, {ARCHIVE_FORMAT_TAR_USTAR, nullptr, ARCHIVE_FILTER_BZIP2}),
       "not a readable zip archive",
       {}},
      {"gzip tar named .zip",
       archiveBytes({{"Setup", "x"}}, {ARCHIVE_FORMAT_TAR_USTAR, nullptr, ARCHIVE_FILTER_GZIP}),
       "not a readable zip archive",
       {}},
  };
  for (const Row& row : rows) {
    Unpacking unpacking;
    const ToolRun run = unpacking.run(row.archive);
    EXPECT_EQ(run.status, 1) << row.name;
    EXPECT_NE(run.err.find(row.message), std::string::npos) << row.name << ": " << run.err;
    EXPECT_EQ(unpacking.contents(), row.contents) << row.name;
  }
}

TEST(PkunzipTest, NoOutsideProgramIsRunForAStreamThatNeedsOne) {
  Unpacking unpacking;
  TempFolder programs;
  // An lzop stream, which libarchive would hand to an outside "lzop".
  programs.write("lzop",
                 "#!/bin/sh\ntouch '" + (programs / "ran").string() + "'\ncat >/dev/null\n");
  // Without the execute bit a search of PATH would pass over this script, and the absence of "ran"
  // would prove nothing.
  fs::permissions(programs / "lzop", fs::perms::owner_all);
  // The length is given because the fifth byte is a NUL, at which a string made from the bare
  // literal would end. The script's folder goes in front of the old PATH, so it is found before an
  // installed lzop, while touch and cat can still be found.
  const ToolRun run = unpacking.run(std::string("\x89LZO\0\r\n\x1a\n", 9) + "more bytes",
                                    "PATH='" + programs.path().string() + ":'\"$PATH\"");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("not a readable zip archive"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(programs / "ran"));
}

TEST(PkunzipTest, SizesThatFollowTheDataAreReadWhenTheArchiveIsStreamed) {
  // Bytes after the archive's end hide its central directory, so the
  // entries are read one after another, their sizes known only after their
  // data.
  const std::string junk(100 * 1024, '\0');
  const std::string big(70000, 'z');
  // Deflated data marks its own end. Stored data does not, so without a size up front its end must
  // be recognised by the descriptor behind it; the two options exercise both ways.
  for (const char* options : {"zip:compression=store", "zip:compression=deflate"}) {
    Unpacking unpacking;
    const std::string zip = archiveBytes({{"a.txt", big}, {"b.txt", "bee"}},
                                         {ARCHIVE_FORMAT_ZIP, options, ARCHIVE_FILTER_NONE, true});
    // The comment behind a zip's end record is at most 65,535 bytes long, so 102,400 bytes of junk
    // push that record out of the range in which it belongs.
    const ToolRun run = unpacking.run(zip + junk);
    EXPECT_EQ(run.status, 0) << options << ": " << run.err;
    EXPECT_EQ(unpacking.read("a.txt"), big) << options;
    EXPECT_EQ(unpacking.read("b.txt"), "bee") << options;
  }
}

TEST(PkunzipTest, AnEntryLargerThanTheCapIsNotWritten) {
  Unpacking unpacking;
  // 128 << 20 is 134,217,728, exactly 128 MiB; the one byte more is what passes the cap.
  const std::string huge((128 << 20) + 1, '\0');
  const ToolRun run = unpacking.run(archiveBytes({{"first", "1"}, {"huge", huge}},
                                                 {ARCHIVE_FORMAT_ZIP, "zip:compression-level=1"}));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("it unpacks to more than 128 MiB; nothing of it is kept"),
            std::string::npos)
      << run.err;
  // The entry "first" is one byte long and precedes the large one, yet it must be gone too:
  // passing the cap undoes the whole run and not just the entry that did it.
  EXPECT_EQ(unpacking.contents(), Contents{});
}

// The names an archive's maker chose are shown with their control
// characters escaped: a line break cannot fake a line of the report, nor an
// escape sequence drive the terminal.
TEST(PkunzipTest, NamesAreShownWithTheirControlCharactersEscaped) {
  Unpacking unpacking;
  // The link brings a control character into the error output as well, and its refusal is what
  // makes the status 1.
  const ToolRun run = unpacking.run(archiveBytes({
      {"red\x1b[31m\n  inflating: fake", "x"},
      {"caf\xC3\xA9 back\\slash", "y"},
      {"bell\x07", "", 0777, AE_IFLNK, "x"},
  }));
  EXPECT_EQ(run.status, 1);
  // The whole output is compared, so an extra line made by the line break in the first name would
  // be noticed.
  EXPECT_EQ(run.out,
            "  inflating: red\\x1B[31m\\n  inflating: fake\n"
            "  inflating: caf\xC3\xA9 back\\\\slash\n");
  EXPECT_EQ(run.err, "pkunzip: bell\\x07: refused, symbolic links are not unpacked\n");
  // Escaping is for display only; the file on disk bears the raw name, line break included.
  EXPECT_EQ(unpacking.read("red\x1b[31m\n  inflating: fake"), "x");
}

TEST(PrintableTest, ControlCharactersAndBytesOfNoCharacterAreEscaped) {
  struct Row {
    const char* name;
    // A std::string, because one row holds a NUL in its middle. The expected text needs none, as
    // there the NUL is spelled out.
    std::string raw;
    const char* shown;
  };
  // Bytes that form no valid UTF-8 are escaped one by one. So is C2 9B, which is valid but encodes
  // the control U+009B; C2 BF (U+00BF) and F4 8F BF BF (U+10FFFF, the last code point) pass
  // unchanged. The CSI literal is split in two because a hex escape takes in all hex digits that
  // follow, and "\x9B31" would be read as a single number.
  const Row rows[] = {
      {"plain", "Setup/README.TXT", "Setup/README.TXT"},
      {"line ends and tab", "a\nb\rc\td", "a\\nb\\rc\\td"},
      {"escape and delete", "\x1b[2J\x7f", "\\x1B[2J\\x7F"},
      {"the backslash itself", "a\\n", "a\\\\n"},
      {"a nul", std::string("a\0b", 3), "a\\x00b"},
      {"letters beyond ASCII", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
       "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"C1 control (CSI)",
       "\xC2\x9B"
       "31m",
       "\\xC2\\x9B31m"},
      {"no character", "\xFF\xC3", "\\xFF\\xC3"},
      {"overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
      {"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"cut short", "\xE2\x82", "\\xE2\\x82"},
      {"the last of each range", "\xC2\xBF \xF4\x8F\xBF\xBF", "\xC2\xBF \xF4\x8F\xBF\xBF"},
      {"no lead byte past F4", "\xF8\x88\x80\x80", "\\xF8\\x88\\x80\\x80"},
      {"a lone continuation", "\x80\x80", "\\x80\\x80"},
  };
  for (const Row& row : rows) EXPECT_EQ(printable(row.raw), row.shown) << row.name;
}

/// unpackHere in a folder of its own, with caps small enough for a test.
class UnpackHere {
 public:
  // unpackHere is given no target and writes into the current folder, so the whole process moves
  // there. Until this object goes, a relative path in a test, such as "mine", means a file in
  // `here`.
  UnpackHere() : old_(fs::current_path()) {
    fs::create_directories(folder_ / "here");
    fs::current_path(folder_ / "here");
  }
  // Runs before the members are destroyed, so the process has left the temporary folder by the
  // time folder_ goes.
  ~UnpackHere() { fs::current_path(old_); }

  UnpackResult unpack(const std::string& bytes, const UnpackLimits& limits) {
    folder_.write("archive.zip", bytes);
    return unpackHere(folder_ / "archive.zip", limits);
  }
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& item : fs::recursive_directory_iterator(folder_ / "here")) {
      found.push_back(item.path().lexically_relative(folder_ / "here").string());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

 private:
  TempFolder folder_;
  fs::path old_;
};

TEST(UnpackHereTest, PastACapEverythingItWroteIsRemovedAgain) {
  struct Row {
    const char* name;
    UnpackLimits limits;
    bool sizesAfterData;
    const char* error;  // "" when it unpacks
  };
  // The limits are bytes, then entries. The archive below holds 10 + 9 + 1 = 20 bytes in 4
  // entries, the folder new/ being one of them, so {20, 4} is just enough, while 19 bytes or 3
  // entries are one too few. A limit may thus be reached but not passed.
  const Row rows[] = {
      {"within both caps", {20, 4}, false, ""},
      {"bytes, sizes known",
       {19, 4},
       false,
       "it unpacks to more than 19 bytes; nothing of it is kept"},
      {"bytes, sizes after the data",
       {19, 4},
       true,
       "it unpacks to more than 19 bytes; nothing of it is kept"},
      {"entries", {20, 3}, false, "it holds more than 3 entries; nothing of it is kept"},
  };
  for (const Row& row : rows) {
    UnpackHere here;
    std::ofstream("mine") << "the user's own";
    // This folder exists before the unpacking and receives old/sub/a. The clean-up must take that
    // file away and still leave old/sub, which it did not make, along with "mine".
    fs::create_directories("old/sub");
    const std::string zip = archiveBytes(
        {{"old/sub/a", "0123456789"},
         {"new/", "", 0755, AE_IFDIR},
         {"new/deeper/b", "012345678"},
         {"c", "9"}},
        {ARCHIVE_FORMAT_ZIP, "zip:compression=store", ARCHIVE_FILTER_NONE, row.sizesAfterData});
    // The 70,000 zero bytes are more than the 65,535 a zip's comment may have, so the entries are
    // read in sequence and their sizes are not known beforehand.
    const UnpackResult result =
        here.unpack(zip + (row.sizesAfterData ? std::string(70000, '\0') : ""), row.limits);
    EXPECT_EQ(result.error, row.error) << row.name;
    if (*row.error) {
      EXPECT_EQ(here.names(), (std::vector<std::string>{"mine", "old", "old/sub"})) << row.name;
    } else {
      // Four entries give four items; new/deeper, a folder without an entry of its own, adds none.
      EXPECT_EQ(result.written.size(), 4u) << row.name;
    }
  }
}

// The user's LEARN.DAT once went: the archive wrote over it, then broke the
// size cap, and the clean-up removed it with what had been unpacked.
TEST(UnpackHereTest, WhatWasHereIsNeitherWrittenOverNorTakenAwayByTheCleanUp) {
  struct Row {
    const char* name;
    UnpackLimits limits;
    const char* error;  // "" when it unpacks
  };
  const Row rows[] = {
      {"unpacked", {12, 8}, ""},
      {"past the size cap", {11, 8}, "it unpacks to more than 11 bytes; nothing of it is kept"},
  };
  TempFolder outside;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    outside.write("target", "outside");
    UnpackHere here;
    std::ofstream("LEARN.DAT") << "the user's facts";
    fs::create_symlink(outside / "target", "link");
    fs::create_directory("docs");
    fs::permissions("docs", fs::perms::owner_all);
    fs::create_directory("notes");
    const UnpackResult result = here.unpack(archiveBytes({{"LEARN.DAT", "HACKED"},
                                                          {"link", "HACKED"},
                                                          {"notes", "HACKED"},
                                                          {"docs/", "", 0777, AE_IFDIR},
                                                          {"docs/new", "n"},
                                                          {"fresh", "f"},
                                                          {"big", "0123456789"}}),
                                            row.limits);
    EXPECT_EQ(result.error, row.error);
    // The folder that was here counts as unpacked.
    std::vector<std::string> written{"docs/", "docs/new", "fresh"};
    if (!*row.error) written.push_back("big");
    EXPECT_EQ(result.written, written);
    std::vector<std::string> refused;
    for (const auto& entry : result.refused) {
      refused.push_back(entry.name);
      EXPECT_EQ(entry.reason, "something of that name is here already, and is kept");
    }
    EXPECT_EQ(refused, (std::vector<std::string>{"LEARN.DAT", "link", "notes"}));
    std::ifstream learned("LEARN.DAT");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(learned), {}), "the user's facts");
    EXPECT_EQ(fs::read_symlink("link"), outside / "target");
    EXPECT_EQ(outside.read("target"), "outside");
    EXPECT_TRUE(fs::is_empty("notes"));
    EXPECT_EQ(fs::status("docs").permissions(), fs::perms::owner_all);
    std::vector<std::string> expected{"LEARN.DAT", "docs", "link", "notes"};
    if (!*row.error) expected = {"LEARN.DAT", "big", "docs", "docs/new", "fresh", "link", "notes"};
    EXPECT_EQ(here.names(), expected);
  }
}

// A name the system cannot take whole is refused before anything is
// written: past a cap the clean-up removes by name, and a file under a path
// of 6,000 bytes once stayed behind although nothing was to be kept.
TEST(UnpackHereTest, ANameLongerThanTheSystemAllowsIsRefusedAndPastACapNothingStays) {
  std::string deep;
  while (deep.size() < 6000) deep += std::string(250, 'd') + "/";
  // Each part is 250 letters and a slash, so the loop stops after 24 parts at 6,024 bytes and the
  // path ends up 6,028 long. Linux takes 255 bytes for a part and 4,096 for a path: here only the
  // whole is too long, while in the second row a single part is.
  deep += "file";
  struct Row {
    const char* name;
    std::string entry;
  };
  const Row rows[] = {
      {"a path of 6,000 bytes", deep},
      {"a part of 300 bytes", std::string(300, 'n')},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    UnpackHere here;
    // The 10 bytes of "big" pass the cap of 5 by themselves, whether or not the refused entry
    // counts, and 3 entries stay below 8. One run thus shows both the refusal and the clean-up.
    const UnpackResult result = here.unpack(
        archiveBytes({{"first", "1"}, {row.entry, "2"}, {"big", "0123456789"}}), {5, 8});
    // Has to be an ASSERT, since the next lines read refused[0].
    ASSERT_EQ(result.refused.size(), 1u);
    EXPECT_EQ(result.refused[0].name, row.entry);
    EXPECT_EQ(result.refused[0].reason, "its name is longer than this system allows");
    EXPECT_EQ(result.error, "it unpacks to more than 5 bytes; nothing of it is kept");
    EXPECT_TRUE(fs::is_empty(fs::current_path()));
  }
}

// The longest names the system takes are unpacked, and a byte more is
// refused: a path under PATH_MAX bytes, each part at most NAME_MAX.
TEST(UnpackHereTest, NamesAreTakenUpToTheSystemsLimitsExactly) {
  // Folders of 250 bytes, then a file's name to make `bytes` in all.
  const auto pathOf = [](std::size_t bytes) {
    std::string path;
    while (bytes - path.size() > 251) path += std::string(250, 'p') + "/";
    return path + std::string(bytes - path.size(), 'f');
  };
  struct Row {
    const char* name;
    std::string entry;
    bool taken;
  };
  const Row rows[] = {
      {"a path of PATH_MAX - 1 bytes", pathOf(PATH_MAX - 1), true},
      {"a path of PATH_MAX bytes", pathOf(PATH_MAX), false},
      {"a part of NAME_MAX bytes", std::string(NAME_MAX, 'n'), true},
      {"a part of NAME_MAX + 1 bytes", std::string(NAME_MAX + 1, 'n'), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    UnpackHere here;
    const UnpackResult result = here.unpack(archiveBytes({{row.entry, "2"}}), {});
    if (row.taken) {
      EXPECT_TRUE(result.ok()) << result.error;
      EXPECT_EQ(result.written, std::vector<std::string>{row.entry});
      std::ifstream written(row.entry);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "2");
      // Taken down by names relative to here: the whole path is too long.
      fs::remove_all(row.entry.substr(0, row.entry.find('/')));
    } else {
      ASSERT_EQ(result.refused.size(), 1u);
      EXPECT_EQ(result.refused[0].reason, "its name is longer than this system allows");
    }
  }
}

// libarchive's own messages quote names as they are (here the archive's,
// which it could not open): they are shown with control characters escaped.
TEST(UnpackHereTest, LibarchivesMessagesAreShownWithControlCharactersEscaped) {
  UnpackHere here;
  const UnpackResult result = unpackHere("no such\x1b[31m.zip");
  EXPECT_NE(result.error.find("no such\\x1B[31m.zip"), std::string::npos) << result.error;
  EXPECT_EQ(result.error.find('\x1b'), std::string::npos) << "a raw escape";
}

}  // namespace
}  // namespace zax
