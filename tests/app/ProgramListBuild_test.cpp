// Building the program list from the command line and from the console.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/ProgramListBuild.h"
#include "support/RecordingDialogs.h"
#include "support/RunProgram.h"

namespace zax {
namespace {

using test::runProgram;
using test::TempFolder;

void makeDisk(const TempFolder& folder) {
  std::filesystem::create_directories(folder / "disk/Games");
  folder.write("disk/Games/Sol.lnk", "");
  folder.write("disk/Games/Uninstall Sol.lnk", "");
  folder.write("disk/paint.desktop", "[Desktop Entry]\nType=Application\nName=Paint\nExec=true\n");
}

TEST(ProgramListBuild, TheBatchOptionWritesTheFileAndPrintsItsRecordCount) {
  TempFolder folder;
  makeDisk(folder);
  // The scan root is named from the starting folder, not the data folder.
  const auto run = runProgram(folder, "--build-program-list --scan-root disk --data data", "");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "2\n");
  EXPECT_EQ(run.err, "");
  const std::string disk = (folder / "disk").string();
  EXPECT_EQ(folder.read("data/PROGRAMS.DAT"),
            "Sol\r\n\"" + disk + "/Games/Sol.lnk\"\r\nPaint\r\n\"" + disk + "/paint.desktop\"\r\n");
}

TEST(ProgramListBuild, ProblemsGoToStandardError) {
  TempFolder folder;
  makeDisk(folder);
  std::filesystem::create_directories(folder / "data/PROGRAMS.DAT.new");
  const auto run = runProgram(folder, "--build-program-list --scan-root nowhere --data data", "");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("nowhere: No such file or directory"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("PROGRAMS.DAT could not be written"), std::string::npos) << run.err;
}

TEST(ProgramListBuild, TheConsoleUpdatesTheListInAConversation) {
  TempFolder folder;
  makeDisk(folder);
  const auto run =
      runProgram(folder, "--console --data data --name BOB --gender M --seed 5 --scan-root disk",
                 "/update-programs\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "HI!  TYPE TO ME.\n"
            "*** Program Database complete.\n"
            "Programs in the list: 2\n");
  EXPECT_NE(folder.read("data/PROGRAMS.DAT").find("Paint\r\n"), std::string::npos);
}

TEST(ProgramListBuild, TheListIsFoundInAnyCase) {
  struct Row {
    const char* name;
    const char* file;  // nullptr: nothing there
    bool isFolder;
    bool found;
  };
  const Row rows[] = {
      {"missing", nullptr, false, false},
      {"upper case", "PROGRAMS.DAT", false, true},
      {"lower case", "programs.dat", false, true},
      {"a folder of that name", "Programs.Dat", true, false},
  };
  for (const Row& row : rows) {
    TempFolder folder;
    if (row.file && row.isFolder) std::filesystem::create_directory(folder / row.file);
    if (row.file && !row.isFolder) folder.write(row.file, "");
    EXPECT_EQ(hasProgramList(folder.path()), row.found) << row.name;
  }
}

TEST(ProgramListBuild, WritingTheListKeepsTheNameOfTheFileThereAndReportsEachFolder) {
  TempFolder folder;
  makeDisk(folder);
  std::filesystem::create_directories(folder / "data");
  folder.write("data/programs.dat", "Old\r\n\"old.lnk\"\r\n");
  RecordingDialogs dialogs;
  std::vector<std::string> folders;
  const std::string disk = (folder / "disk").string();
  const auto build = writeProgramList(
      {disk}, folder / "data", dialogs,
      [&](const ScanProgress& progress) { folders.emplace_back(progress.folder); });
  EXPECT_TRUE(build.saved);
  EXPECT_EQ(build.written, 2u);
  EXPECT_EQ(folders, (std::vector<std::string>{disk, disk + "/Games"}));
  EXPECT_FALSE(std::filesystem::exists(folder / "data/PROGRAMS.DAT.new"));
  EXPECT_EQ(folder.read("data/programs.dat"),
            "Sol\r\n\"" + disk + "/Games/Sol.lnk\"\r\nPaint\r\n\"" + disk + "/paint.desktop\"\r\n");
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace zax
