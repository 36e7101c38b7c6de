#include "platform/TaskLauncher.h"

#include <gtest/gtest.h>

#include "support/Appears.h"
#include "support/TempFolder.h"

namespace zax {
namespace {

namespace fs = std::filesystem;
using test::appears;
using test::TempFolder;

TEST(ProcessTaskLauncher, StartsInTheFolderWithTheStyleAskedForAndGivesItsRunningTask) {
  struct Row {
    ShowStyle style;
    const char* told;
  };
  const Row rows[] = {
      {ShowStyle::maximised, "maximised"},
      {ShowStyle::minimisedNoFocus, "minimised-no-focus"},
      {ShowStyle::normal, "normal"},
  };
  for (const Row& row : rows) {
    TempFolder folder;
    folder.write("tool", "#!/bin/sh\necho \"$ZAX_WINDOW_STYLE $1\" > told.new\n"
                         "mv told.new told\nsleep 2\n");
    fs::permissions(folder / "tool", fs::perms::owner_all);
    ProcessTaskLauncher launcher;
    const auto task =
        launcher.startTask({(folder / "tool").string(), "an argument"}, folder.path(), row.style);
    ASSERT_TRUE(task) << row.told;
    EXPECT_TRUE(processRunning(*task)) << row.told;
    ASSERT_TRUE(appears(folder / "told")) << row.told;
    EXPECT_EQ(folder.read("told"), std::string(row.told) + " an argument\n");
    EXPECT_EQ(windowStyleNamed(row.told), row.style);
  }
}

TEST(ProcessTaskLauncher, AProgramThatCannotStartGivesNoTask) {
  TempFolder folder;
  folder.write("not-executable", "#!/bin/sh\n");
  ProcessTaskLauncher launcher;
  for (const fs::path& program : {folder / "missing", folder / "not-executable"}) {
    EXPECT_FALSE(launcher.startTask({program.string()}, folder.path(), ShowStyle::normal))
        << program;
  }
  EXPECT_FALSE(launcher.startTask({}, folder.path(), ShowStyle::normal));
  EXPECT_EQ(windowStyleNamed("sideways"), ShowStyle::normal);
}

}  // namespace
}  // namespace zax
