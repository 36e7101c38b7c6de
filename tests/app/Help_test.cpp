#include "app/Help.h"

#include <gtest/gtest.h>

#include "support/RecordingMusic.h"
#include "support/TempFolder.h"

namespace zax {
namespace {

class RecordingShell final : public Shell {
 public:
  bool open(const std::string& file, const std::string& directory, ShowStyle style) override {
    calls.push_back({file, directory, style});
    return true;
  }
  struct Call {
    std::string file, directory;
    ShowStyle style;
  };
  std::vector<Call> calls;
};

TEST(Help, TheTunePlaysThenTheShellOpensTheHelpWhereItLies) {
  test::TempFolder working, installed;
  installed.write("OMNIZAX.HLP", "<html></html>");
  struct Row {
    const char* name;
    const char* inWorkingFolder;  // a copy there, under this name, or none
    std::string folder;
    std::string file;
  };
  const Row rows[] = {
      {"installed only", nullptr, installed.path().string(), "OMNIZAX.HLP"},
      {"a copy of the user's own", "omnizax.hlp", working.path().string(), "omnizax.hlp"},
  };
  for (const auto& row : rows) {
    if (row.inWorkingFolder) working.write(row.inWorkingFolder, "<html></html>");
    test::RecordingMusic music;
    RecordingShell shell;
    openHelp(music, shell, DataFolders{working.path(), {installed.path()}});
    EXPECT_EQ(music.calls, std::vector<std::string>{"play zax3.mid"}) << row.name;
    ASSERT_EQ(shell.calls.size(), 1u) << row.name;
    EXPECT_EQ(shell.calls[0].file, row.file) << row.name;
    EXPECT_EQ(shell.calls[0].directory, row.folder) << row.name;
    EXPECT_EQ(shell.calls[0].style, ShowStyle::normal) << row.name;
  }
}

TEST(Help, AMissingHelpFileIsStillAskedForInTheWorkingFolder) {
  test::TempFolder working;
  test::RecordingMusic music;
  RecordingShell shell;
  openHelp(music, shell, DataFolders{working.path(), {}});
  ASSERT_EQ(shell.calls.size(), 1u);
  EXPECT_EQ(shell.calls[0].file, "OMNIZAX.HLP");
  EXPECT_EQ(shell.calls[0].directory, working.path().string());
}

}  // namespace
}  // namespace zax
