#include "setup/Unpack.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>

#include "support/TempFolder.h"

namespace zax {
namespace {

using test::TempFolder;

struct Entry {
  std::string name;
  std::string content;
  int mode = 0644;
  std::string linkTarget;  // a symbolic link when not empty
};

// Writes a zip archive of `entries` at `path`.
void writeZip(const std::filesystem::path& path, const std::vector<Entry>& entries) {
  archive* zip = archive_write_new();
  archive_write_set_format_zip(zip);
  ASSERT_EQ(archive_write_open_filename(zip, path.c_str()), ARCHIVE_OK);
  for (const Entry& item : entries) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, item.name.c_str());
    if (item.linkTarget.empty()) {
      archive_entry_set_filetype(entry, AE_IFREG);
      archive_entry_set_size(entry, static_cast<la_int64_t>(item.content.size()));
    } else {
      archive_entry_set_filetype(entry, AE_IFLNK);
      archive_entry_set_symlink(entry, item.linkTarget.c_str());
    }
    archive_entry_set_perm(entry, static_cast<mode_t>(item.mode));
    archive_write_header(zip, entry);
    archive_write_data(zip, item.content.data(), item.content.size());
    archive_entry_free(entry);
  }
  archive_write_close(zip);
  archive_write_free(zip);
}

struct ToolRun {
  int status = -1;
  std::string err;
};

// Runs pkunzip on `name` in `folder`.
ToolRun pkunzip(const TempFolder& folder, const std::string& name) {
  const std::string command = "cd '" + folder.path().string() + "' && '" PKUNZIP_BINARY "' '" +
                              name + "' > out.txt 2> err.txt";
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, folder.read("err.txt")};
}

TEST(PkunzipTest, UnpacksEveryEntryIntoTheCurrentFolderKeepingPermissions) {
  TempFolder folder;
  writeZip(folder / "clntk200.zip", {{"Setup", "#!/bin/sh\n", 0755},
                                     {"cliptalk/README", "speaks"}});
  const ToolRun run = pkunzip(folder, "Clntk200.zip");  // the setup's spelling
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(folder.read("Setup"), "#!/bin/sh\n");
  EXPECT_EQ(folder.read("cliptalk/README"), "speaks");
  struct stat info {};
  ASSERT_EQ(::stat((folder / "Setup").c_str(), &info), 0);
  EXPECT_TRUE(info.st_mode & S_IXUSR);
}

TEST(PkunzipTest, EntriesThatWouldLandOutsideAreRefusedAndNothingIsWrittenThere) {
  struct Row {
    const char* name;
    std::vector<Entry> entries;
    bool refused;  // else the entry is put inside the folder
  };
  TempFolder outside;
  const std::string away = (outside / "away").string();
  const Row rows[] = {
      {"dot-dot", {{"../away", "x"}}, true},
      {"absolute", {{away, "x"}}, true},
      // The link on the way is replaced by a folder of this one.
      {"through a link", {{"out", "", 0777, outside.path().string()}, {"out/away", "x"}}, false},
  };
  for (const Row& row : rows) {
    TempFolder folder;
    writeZip(folder / "bad.zip", row.entries);
    const ToolRun run = pkunzip(folder, "bad.zip");
    EXPECT_FALSE(std::filesystem::exists(outside / "away")) << row.name;
    if (row.refused) {
      EXPECT_EQ(run.status, 1) << row.name;
      EXPECT_NE(run.err.find("refused"), std::string::npos) << row.name << ": " << run.err;
    } else {
      EXPECT_EQ(folder.read("out/away"), "x") << row.name;
    }
  }
}

TEST(PkunzipTest, ADamagedOrMissingArchiveEndsWithAMessage) {
  TempFolder folder;
  writeZip(folder / "whole.zip", {{"a.txt", std::string(5000, 'a')}, {"b.txt", "b"}});
  const std::string bytes = folder.read("whole.zip");
  folder.write("cut.zip", bytes.substr(0, bytes.size() / 3));
  folder.write("noise.zip", "PK\x03\x04 this is not an archive at all");
  for (const char* name : {"cut.zip", "noise.zip", "missing.zip"}) {
    const ToolRun run = pkunzip(folder, name);
    EXPECT_EQ(run.status, 1) << name;
    EXPECT_FALSE(run.err.empty()) << name;
  }
  EXPECT_EQ(pkunzip(folder, "").status, 1);
}

}  // namespace
}  // namespace zax
