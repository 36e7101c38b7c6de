#include "launcher/ProgramDatabaseBuild.h"

#include <gtest/gtest.h>

#include "ShortcutTree.h"
#include "base/Text.h"
#include "support/DataFileChecks.h"
#include "support/RecordingDialogs.h"
#include "support/ScopedEnvironment.h"

namespace zax {
namespace {

using test::FailingLister;
using test::TempFolder;

TEST(ProgramDatabaseBuild, TheShortcutTreeGivesTheseBytes) {
  TempFolder disk;
  TempFolder data;
  test::makeShortcutTree(disk.path());
  const std::string root = disk.path().string();
  FailingLister lister;
  lister.failures[root + "/Locked"] = std::make_error_code(std::errc::permission_denied);
  RecordingDialogs dialogs;
  const auto build = buildProgramDatabase({root}, data / "PROGRAMS.DAT", lister, dialogs);

  const std::string expected = "Paint\r\n\"" + root +
                               "/WINDOWS/Start Menu/Programs/Accessories/Paint.lnk\"\r\n" +
                               "CALC\r\n\"" + root + "/WINDOWS/Start Menu/Programs/CALC.LNK\"\r\n" +
                               "Bee Player\r\n\"" + root + "/B/bee.desktop\"\r\n" + "Editor\r\n\"" +
                               root + "/A/Editor.lnk\"\r\n" + "\"Alpha, the First\"\r\n\"" + root +
                               "/alpha.desktop\"\r\n" + "zed\r\n\"" + root + "/zed.lnk\"\r\n";
  EXPECT_EQ(data.read("PROGRAMS.DAT"), expected);
  EXPECT_TRUE(build.saved);
  EXPECT_EQ(build.written, 6u);
  EXPECT_EQ(build.found.size(), 11u);  // the left-out ones count too
  EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{root + "/Locked: Permission denied"});

  // Built again over an unchanged disk, the file is the same.
  buildProgramDatabase({root}, data / "PROGRAMS.DAT", lister, dialogs);
  EXPECT_EQ(data.read("PROGRAMS.DAT"), expected);
  EXPECT_EQ(readProgramRecords(data / "PROGRAMS.DAT")[4].displayName, "Alpha, the First");
}

TEST(ProgramDatabaseBuild, RootsAreWalkedInTurnAndADiskWithoutShortcutsGivesAnEmptyFile) {
  TempFolder disk;
  TempFolder data;
  std::filesystem::create_directories(disk / "first/sub");
  std::filesystem::create_directories(disk / "second");
  disk.write("first/sub/one.lnk", "");
  disk.write("second/two.lnk", "");
  data.write("PROGRAMS.DAT", "Old\r\n\"/old.lnk\"\r\n");
  FailingLister lister;
  RecordingDialogs dialogs;
  const std::string first = (disk / "first").string();
  const std::string second = (disk / "second").string();
  buildProgramDatabase({second, first}, data / "PROGRAMS.DAT", lister, dialogs);
  EXPECT_EQ(data.read("PROGRAMS.DAT"),
            "two\r\n\"" + second + "/two.lnk\"\r\none\r\n\"" + first + "/sub/one.lnk\"\r\n");

  std::filesystem::create_directories(disk / "empty");
  const auto build =
      buildProgramDatabase({(disk / "empty").string()}, data / "PROGRAMS.DAT", lister, dialogs);
  EXPECT_TRUE(build.saved);
  EXPECT_EQ(data.read("PROGRAMS.DAT"), "");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST(ProgramDatabaseBuild, AFailedWriteIsReportedAndKeepsTheOldFile) {
  TempFolder disk;
  TempFolder data;
  disk.write("one.lnk", "");
  data.write("PROGRAMS.DAT", "Old\r\n\"/old.lnk\"\r\n");
  // The new file cannot be made where a folder of its name stands.
  std::filesystem::create_directory(data / "PROGRAMS.DAT.new");
  FailingLister lister;
  RecordingDialogs dialogs;
  const auto build =
      buildProgramDatabase({disk.path().string()}, data / "PROGRAMS.DAT", lister, dialogs);
  EXPECT_FALSE(build.saved);
  EXPECT_EQ(build.found.size(), 1u);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messageTexts()[0].find("PROGRAMS.DAT could not be written: Is a directory"),
            std::string::npos)
      << dialogs.messageTexts()[0];
  EXPECT_EQ(data.read("PROGRAMS.DAT"), "Old\r\n\"/old.lnk\"\r\n");
}

TEST(ProgramDatabaseBuild, LeftOutWordsAreLookedForInTheWholePath) {
  // clang-format off
  const char* leftOut[] = {
      "C:\\WINDOWS\\SENDTO\\NOTEPAD.LNK",  "C:\\WINDOWS\\FAVORITES\\SITE.LNK",
      "C:\\NOTES.TXT.LNK",                 "C:\\LETTER.DOC.LNK",
      "C:\\UNINSTALL FOO.LNK",             "C:\\UN INSTALL FOO.LNK",
      "C:\\UN-INSTALL FOO.LNK",            "C:\\GAME\\README.LNK",
      "C:\\GAME\\READ ME.LNK",             "C:\\GAME\\READ-ME.LNK",
      "C:\\SHORTCUT TO BAR.LNK",           "C:\\UNINSTALLERS\\TOOLS\\PAINT.LNK",
  };
  // clang-format on
  for (const char* path : leftOut) EXPECT_TRUE(isLeftOutByPath(path)) << path;
  EXPECT_FALSE(isLeftOutByPath("C:\\WINDOWS\\START MENU\\PROGRAMS\\ACCESSORIES\\PAINT.LNK"));
}

TEST(ProgramDatabaseBuild, RecordsTakeTheirNamesFromTheFileNameOrTheDesktopEntry) {
  TempFolder disk;
  const std::string folder = disk.path().string() + "/";
  disk.write("plain.desktop", test::desktopEntry("Text Editor"));
  disk.write("nameless.desktop", "[Desktop Entry]\nType=Application\nExec=true\n");
  disk.write("caf\xC3\xA9.desktop", test::desktopEntry("Caf\xC3\xA9 \xE4\xB8\xAD"));
  disk.write("hidden.desktop", test::desktopEntry("Hidden", "NoDisplay=true\n"));
  disk.write("link.desktop", "[Desktop Entry]\nType=Link\nName=Site\nURL=https://x.org/\n");
  disk.write("\xE4\xB8\xAD.lnk", "");
  struct Case {
    std::string path;
    std::optional<std::string> name;  ///< nothing: left out
    std::string problem;
  };
  const Case cases[] = {
      {"C:\\WINDOWS\\Start Menu\\Programs\\Accessories\\Paint.lnk", "Paint", ""},
      {"/home/u/.wine/drive_c/Games/Sol.LNK", "Sol", ""},
      {folder + "plain.desktop", "Text Editor", ""},
      {folder + "nameless.desktop", "nameless", ""},
      // Windows-1252 in the file; what it cannot hold becomes "?".
      {folder + "caf\xC3\xA9.desktop", "Caf\xE9 ?", ""},
      {folder + "hidden.desktop", std::nullopt, ""},
      {folder + "link.desktop", std::nullopt, ""},
      {folder + "missing.desktop", std::nullopt, ""},
      {folder + "\xE4\xB8\xAD.lnk", std::nullopt,
       folder + "?.lnk: this name cannot be kept in the program list"},
  };
  for (const auto& c : cases) {
    std::string problem;
    const auto program = programRecordFor(c.path, problem, MenuContext{});
    EXPECT_EQ(program ? std::optional(program->record.displayName) : std::nullopt, c.name)
        << c.path;
    if (program) {
      EXPECT_EQ(program->record.shortcutPath, utf8ToCp1252(c.path)) << c.path;
    }
    EXPECT_EQ(problem, c.problem) << c.path;
  }
}

// A menu entry's generic name and keywords follow every program's own name,
// so the field search for the speech program still meets its own name first.
TEST(ProgramDatabaseBuild, OtherNamesOfMenuEntriesFollowTheOwnNames) {
  TempFolder disk;
  TempFolder data;
  std::string manyKeywords = "Keywords=";
  for (int i = 0; i < 100; ++i) manyKeywords += "word" + std::to_string(i) + ";";
  disk.write("a.desktop", test::desktopEntry("Pinta",
                                             "GenericName=Image Editor\n"
                                             "Keywords=paint;draw;pinta;Paint; ;\n"));
  disk.write("b.desktop", test::desktopEntry("Clip&Talk 2.0"));
  disk.write("c.desktop", test::desktopEntry("Galculator",
                                             "GenericName=Calculator\n"
                                             "Keywords=clip&talk;\xE6\x97\xA5;\n"));
  disk.write("d.desktop", test::desktopEntry("Chatty", manyKeywords + "\n"));
  disk.write("e.lnk", "");
  FailingLister lister;
  RecordingDialogs dialogs;
  const auto build =
      buildProgramDatabase({disk.path().string()}, data / "PROGRAMS.DAT", lister, dialogs);
  EXPECT_EQ(build.written, 5u);

  const auto path = [&](const char* file) { return (disk / file).string(); };
  std::vector<ProgramRecord> expected = {
      {"Pinta", path("a.desktop")},
      {"Clip&Talk 2.0", path("b.desktop")},
      {"Galculator", path("c.desktop")},
      {"Chatty", path("d.desktop")},
      {"e", path("e.lnk")},
      {"Image Editor", path("a.desktop")},
      {"paint", path("a.desktop")},
      {"draw", path("a.desktop")},
      {"Calculator", path("c.desktop")},
      {"clip&talk", path("c.desktop")},
  };
  for (std::size_t i = 0; i < kMaxOtherNames; ++i) {
    expected.push_back({"word" + std::to_string(i), path("d.desktop")});
  }
  EXPECT_EQ(data.read("PROGRAMS.DAT"), programDatabaseText(expected));
  EXPECT_EQ(findProgramPath(data / "PROGRAMS.DAT", "CLIP&TALK"), path("b.desktop"));
}

TEST(ProgramDatabaseBuild, EntriesTheDesktopsMenuHidesAreLeftOut) {
  TempFolder disk;
  TempFolder data;
  TempFolder bin;
  bin.write("installed-tool", "#!/bin/sh\n");
  std::filesystem::permissions(bin / "installed-tool", std::filesystem::perms::owner_all);
  bin.write("not-runnable", "");
  struct Row {
    const char* name;
    std::string keys;
    bool listed;
  };
  // The menu of a session whose $XDG_CURRENT_DESKTOP is "XFCE:GNOME".
  const Row rows[] = {
      {"Plain", "", true},
      {"Terminal", "Terminal=true\n", true},
      {"NoDisplay", "NoDisplay=true\n", false},
      {"Hidden", "Hidden=true\n", false},
      {"OnlyShowIn ours", "OnlyShowIn=KDE;GNOME;\n", true},
      {"OnlyShowIn others", "OnlyShowIn=KDE;LXQt;\n", false},
      {"NotShowIn ours", "NotShowIn=GNOME;\n", false},
      {"NotShowIn others", "NotShowIn=KDE;\n", true},
      // Our first desktop decides before the second.
      {"Only first not second", "OnlyShowIn=XFCE;\nNotShowIn=GNOME;\n", true},
      {"Not first only second", "OnlyShowIn=GNOME;\nNotShowIn=XFCE;\n", false},
      {"TryExec on PATH", "TryExec=installed-tool\n", true},
      {"TryExec by path", "TryExec=" + (bin / "installed-tool").string() + "\n", true},
      {"TryExec missing", "TryExec=omnizax-no-such-tool\n", false},
      {"TryExec not runnable", "TryExec=not-runnable\n", false},
  };
  std::string expected;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    // Named so that the walk's order is the rows' order.
    const std::string file = "entry" + std::string(1, char('a' + i)) + ".desktop";
    disk.write(file, test::desktopEntry(rows[i].name, rows[i].keys));
    if (rows[i].listed) {
      expected += std::string(rows[i].name) + "\r\n\"" + (disk / file).string() + "\"\r\n";
    }
  }
  const MenuContext menu{{"XFCE", "GNOME"}, "relative:" + bin.path().string()};
  FailingLister lister;
  RecordingDialogs dialogs;
  buildProgramDatabase({disk.path().string()}, data / "PROGRAMS.DAT", lister, dialogs, {}, menu);
  EXPECT_EQ(data.read("PROGRAMS.DAT"), expected);

  // Outside any named desktop, OnlyShowIn keeps an entry out and NotShowIn does not.
  const struct {
    const char* keys;
    bool shown;
  } noDesktop[] = {{"OnlyShowIn=GNOME;\n", false}, {"NotShowIn=GNOME;\n", true}};
  for (const auto& row : noDesktop) {
    EXPECT_EQ(isShownInMenu(parseDesktopEntry(test::desktopEntry("X", row.keys)), MenuContext{}),
              row.shown)
        << row.keys;
  }

  // $XDG_CURRENT_DESKTOP separates its names with colons.
  test::ScopedEnvironment environment;
  environment.set("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
  const MenuContext session = MenuContext::fromEnvironment();
  EXPECT_EQ(session.currentDesktops, (std::vector<std::string>{"ubuntu", "GNOME"}));
  EXPECT_TRUE(
      isShownInMenu(parseDesktopEntry(test::desktopEntry("X", "OnlyShowIn=GNOME;\n")), session));
}

TEST(ProgramDatabaseBuild, TheFileIsRewrittenWhole) {
  const test::Rewrite rewrites[] = {
      {"PROGRAMS.DAT", "PROGRAMS.DAT",
       [](const std::filesystem::path& folder) {
         TempFolder emptyDisk;
         FailingLister lister;
         RecordingDialogs dialogs;
         return buildProgramDatabase({emptyDisk.path().string()}, folder / "PROGRAMS.DAT", lister,
                                     dialogs)
             .saved;
       }},
  };
  test::expectEachRewritesItsFileWhole(rewrites);
}

}  // namespace
}  // namespace zax
