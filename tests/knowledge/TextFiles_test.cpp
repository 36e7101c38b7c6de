#include "knowledge/TextFiles.h"

#include <gtest/gtest.h>

#include <functional>

#include "desktop/FaceSettings.h"
#include "desktop/SetupFiles.h"
#include "knowledge/KnowledgeEditor.h"
#include "launcher/ProgramDatabaseBuild.h"
#include "persons/PersonFile.h"
#include "support/RecordingDialogs.h"
#include "support/TempFolder.h"

namespace zax {
namespace {

using test::TempFolder;

TEST(TextFiles, ReadsWholeFilesAndReportsMissingOnes) {
  TempFolder folder;
  folder.write("A.DAT", std::string("one\r\ntwo\0three", 14));
  std::error_code error;
  EXPECT_EQ(readFileBytes(folder / "A.DAT", error), std::string("one\r\ntwo\0three", 14));
  EXPECT_FALSE(error);
  EXPECT_EQ(readFileBytes(folder / "MISSING.DAT", error), std::nullopt);
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  std::filesystem::create_directory(folder / "DIR.DAT");
  EXPECT_EQ(readFileBytes(folder / "DIR.DAT", error), std::nullopt);
  EXPECT_TRUE(error);
}

TEST(TextFiles, AppendCreatesAndExtends) {
  TempFolder folder;
  EXPECT_FALSE(appendFileBytes(folder / "A.DAT", "one\r\n"));
  EXPECT_FALSE(appendFileBytes(folder / "A.DAT", "two\r\n"));
  EXPECT_EQ(folder.read("A.DAT"), "one\r\ntwo\r\n");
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
  std::error_code list(const std::string&, bool (*)(std::string_view), FolderListing&) override {
    return {};
  }
};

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
       return writeChosenSpeed(folder, TalkingSpeed::fast);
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
    return file == "LEARN.DAT" ? "True\r\nOLD\r\nOLD\r\n" : "OLD";
  }
  static std::string inData(const std::string& file) { return "data/" + file; }
  void expectRewritten(const Rewrite& rewrite) {
    EXPECT_NE(temp.read(inData(rewrite.file)), initial(rewrite.file)) << rewrite.name;
    const auto fresh = data / (std::string(rewrite.file) + ".new");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(fresh))) << rewrite.name;
  }
  TempFolder temp;
  std::filesystem::path data = temp / "data";
};

TEST_F(RewriteTest, APlantedLinkAtTheNewNameLeavesItsTargetAlone) {
  temp.write("target", "KEEP");
  for (const Rewrite& rewrite : kRewrites) {
    const std::filesystem::path fresh = data / (std::string(rewrite.file) + ".new");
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

TEST(TextFiles, AReplacedFileKeepsItsPermissions) {
  namespace fs = std::filesystem;
  TempFolder folder;
  folder.write("BOB.ZAX", "old");
  fs::permissions(folder / "BOB.ZAX", fs::perms::owner_read | fs::perms::owner_write);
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
