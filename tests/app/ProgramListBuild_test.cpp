// Building the program list from the command line and from the console.

#include <gtest/gtest.h>

#include <filesystem>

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
  EXPECT_EQ(folder.read("data/PROGRAMS.DAT"), "Sol\r\n\"" + disk + "/Games/Sol.lnk\"\r\nPaint\r\n\"" +
                                                  disk + "/paint.desktop\"\r\n");
}

TEST(ProgramListBuild, ProblemsGoToStandardError) {
  TempFolder folder;
  makeDisk(folder);
  std::filesystem::create_directories(folder / "data/PROGRAMS.DAT.new");
  const auto run =
      runProgram(folder, "--build-program-list --scan-root nowhere --data data", "");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("nowhere: No such file or directory"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("PROGRAMS.DAT could not be written"), std::string::npos) << run.err;
}

TEST(ProgramListBuild, TheConsoleUpdatesTheListInAConversation) {
  TempFolder folder;
  makeDisk(folder);
  const auto run = runProgram(
      folder, "--console --data data --name BOB --gender M --seed 5 --scan-root disk",
      "/update-programs\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "HI!  TYPE TO ME.\n"
            "*** Program Database complete.\n"
            "Programs in the list: 2\n");
  EXPECT_NE(folder.read("data/PROGRAMS.DAT").find("Paint\r\n"), std::string::npos);
}

}  // namespace
}  // namespace zax
