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

// Only the installed help is opened: a copy in the data folder, the user's
// or one someone sent, is passed over.
TEST(Help, TheTunePlaysThenTheShellOpensTheInstalledHelp) {
  test::TempFolder working, installed;
  installed.write("omnizax.hlp", "<html></html>");
  working.write("OMNIZAX.HLP", "<html></html>");
  test::RecordingMusic music;
  RecordingShell shell;
  openHelp(music, shell, DataFolders{working.path(), {installed.path()}});
  EXPECT_EQ(music.calls, std::vector<std::string>{"play zax3.mid"});
  ASSERT_EQ(shell.calls.size(), 1u);
  EXPECT_EQ(shell.calls[0].file, "omnizax.hlp");
  EXPECT_EQ(shell.calls[0].directory, installed.path().string());
  EXPECT_EQ(shell.calls[0].style, ShowStyle::normal);
}

TEST(Help, AMissingHelpIsAskedForWhereItIsInstalledAndNeverInTheDataFolder) {
  test::TempFolder working, installed;
  working.write("OMNIZAX.HLP", "<html></html>");
  test::RecordingMusic music;
  RecordingShell shell;
  openHelp(music, shell, DataFolders{working.path(), {installed.path()}});
  ASSERT_EQ(shell.calls.size(), 1u);
  EXPECT_EQ(shell.calls[0].file, "OMNIZAX.HLP");
  EXPECT_EQ(shell.calls[0].directory, installed.path().string());
  RecordingShell noShare;
  openHelp(music, noShare, DataFolders{working.path(), {}});
  EXPECT_TRUE(noShare.calls.empty());
}

}  // namespace
}  // namespace zax
