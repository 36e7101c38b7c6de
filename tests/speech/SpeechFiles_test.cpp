#include "SpeechFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "ClipTalkOptions.h"
#include "launcher/DesktopEntry.h"
#include "launcher/DesktopExec.h"
#include "support/TempFolder.h"

namespace cliptalk {
namespace {

namespace fs = std::filesystem;

// What desktop-file-validate says of the entry, "" when it finds no fault.
std::string validationFaults(const fs::path& entry) {
  std::string faults;
  FILE* validator = popen(("desktop-file-validate '" + entry.string() + "' 2>&1").c_str(), "r");
  if (!validator) return "desktop-file-validate cannot be run";
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, validator)) faults += buffer;
  const int status = pclose(validator);
  return status == 0 ? faults : faults + "(exit status " + std::to_string(status) + ")";
}

TEST(SpeechFiles, TheEntriesStartTheProgramAndItsEditorByTheirOwnNames) {
  // Homes and folders as users name them.
  const char* const homes[] = {
      "odd $dir \"quoted\" 100%/back\\slash",
      "it's `here` (really) & 50%% ~ #1; *?",
      "plain",
  };
  for (const char* home : homes) {
    SCOPED_TRACE(home);
    zax::test::TempFolder folder;
    const fs::path program = folder / home / "cliptalk";
    ASSERT_FALSE(writeDesktopEntries(folder / "applications", program));
    struct Row {
      const char* file;
      const char* nameHas;
      std::vector<std::string> arguments;
    };
    const Row rows[] = {
        {kProgramEntryFile, "Clip&Talk", {program.string()}},
        {kEditorEntryFile, "Dictionary Editor", {program.string(), "--dictionary"}},
    };
    for (const auto& row : rows) {
      SCOPED_TRACE(row.file);
      const fs::path file = folder / "applications" / row.file;
      const auto entry = zax::readDesktopEntry(file.string());
      ASSERT_TRUE(entry);
      EXPECT_EQ(entry->type, "Application");
      EXPECT_NE(entry->name.find(row.nameHas), std::string::npos) << entry->name;
      const auto exec = zax::parseExecLine(entry->exec);
      ASSERT_TRUE(exec.valid()) << exec.error;
      EXPECT_EQ(exec.arguments, row.arguments);
      EXPECT_EQ(validationFaults(file), "");
    }
    // The search for CLIP&TALK must meet the program's entry, never the editor's.
    const auto editor =
        zax::readDesktopEntry((folder / "applications" / kEditorEntryFile).string());
    EXPECT_EQ(editor->name.find("Clip&Talk"), std::string::npos);
  }
  EXPECT_EQ(std::string(kEditorEntryFile).find("Clip&Talk"), std::string::npos);
}

TEST(SpeechFiles, APathThatNoEntryCanHoldIsRefusedWithAMessage) {
  const char* const homes[] = {"two\nlines", "tab\there", "bell\a", "delete\x7F"};
  for (const char* home : homes) {
    SCOPED_TRACE(home);
    zax::test::TempFolder folder;
    const auto failure = writeDesktopEntries(folder / "applications", folder / home / "cliptalk");
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("control character"), std::string::npos) << *failure;
    EXPECT_EQ(failure->find_first_of("\n\t\a\x7F"), std::string::npos) << "shown as it is";
    EXPECT_FALSE(fs::exists(folder / "applications"));
  }
}

TEST(SpeechFiles, FoldersFollowTheXdgVariablesOrTheHomeFolder) {
  const char* keptConfig = std::getenv("XDG_CONFIG_HOME");
  const char* keptData = std::getenv("XDG_DATA_HOME");
  const std::string config = keptConfig ? keptConfig : "", data = keptData ? keptData : "";
  setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
  setenv("XDG_DATA_HOME", "/somewhere/data", 1);
  EXPECT_EQ(dictionaryFile(), fs::path("/somewhere/config/cliptalk/dictionary.txt"));
  EXPECT_EQ(userApplicationsFolder(), fs::path("/somewhere/data/applications"));
  setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
  unsetenv("XDG_DATA_HOME");
  const fs::path home = std::getenv("HOME");
  EXPECT_EQ(configFolder(), home / ".config/cliptalk");
  EXPECT_EQ(userApplicationsFolder(), home / ".local/share/applications");
  keptConfig ? setenv("XDG_CONFIG_HOME", config.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
  keptData ? setenv("XDG_DATA_HOME", data.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

TEST(ClipTalkOptions, OptionsAndTheirMistakes) {
  const auto parsed = parseClipTalkOptions(
      {"--wav-dir", "out", "--timing-log", "t.log", "--write-desktop-entries"});
  const auto* options = std::get_if<ClipTalkOptions>(&parsed);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->wavFolder, "out");
  EXPECT_EQ(options->timingLog, "t.log");
  EXPECT_EQ(options->desktopEntries, "");
  const auto toMenu = parseClipTalkOptions({"--write-desktop-entries", "menu"});
  ASSERT_TRUE(std::holds_alternative<ClipTalkOptions>(toMenu));
  EXPECT_EQ(std::get<ClipTalkOptions>(toMenu).desktopEntries, "menu");
  const std::vector<std::vector<std::string>> wrong = {{"--wav-dir"},
                                                       {"--timing-log", "--dictionary"},
                                                       {"--speak"},
                                                       {"--write-desktop-entries", "menu", "more"}};
  for (const auto& args : wrong) {
    EXPECT_TRUE(std::holds_alternative<ClipTalkUsageError>(parseClipTalkOptions(args))) << args[0];
  }
}

}  // namespace
}  // namespace cliptalk
