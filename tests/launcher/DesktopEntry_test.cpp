#include "launcher/DesktopEntry.h"

#include "launcher/MenuVisibility.h"

#include <gtest/gtest.h>
#include "support/DataFileChecks.h"

namespace zax {
namespace {

TEST(DesktopEntry, ReadsOnlyTheMainGroupsOwnKeys) {
  const auto entry = parseDesktopEntry(
      "# a comment\r\n"
      "[Desktop Entry]\r\n"
      "Name[de]=Bildbearbeitung\r\n"
      "Name = Image\\sEditor\r\n"
      "Name=Second Name\r\n"
      "GenericName[de]=Bildbearbeitung\r\n"
      "GenericName=Raster\\sGraphics Editor\r\n"
      "Keywords=paint;draw;\r\n"
      "Type=Application\r\n"
      "Exec=gimp \"a\\\\\\\\b\" %U\r\n"
      "Path=/opt/gimp\r\n"
      "NoDisplay=false\r\n"
      "Terminal=true\r\n"
      "TryExec=gimp\\s2\r\n"
      "OnlyShowIn=GNOME;KDE;\r\n"
      "NotShowIn=XFCE;\r\n"
      "\r\n"
      "[Desktop Action new]\r\n"
      "Name=New Window\r\n"
      "Hidden=true\r\n");
  EXPECT_EQ(entry.name, "Image Editor");
  EXPECT_EQ(entry.genericName, "Raster Graphics Editor");
  EXPECT_EQ(splitDesktopList(entry.keywords, ';'), (std::vector<std::string>{"paint", "draw"}));
  EXPECT_EQ(entry.type, "Application");
  // The string escapes are undone here; the quoting is the Exec line's own.
  EXPECT_EQ(entry.exec, "gimp \"a\\\\b\" %U");
  EXPECT_EQ(entry.path, "/opt/gimp");
  EXPECT_FALSE(entry.hidden);
  EXPECT_FALSE(entry.noDisplay);
  EXPECT_TRUE(entry.terminal);
  EXPECT_EQ(entry.tryExec, "gimp 2");
  EXPECT_EQ(splitDesktopList(entry.onlyShowIn, ';'), (std::vector<std::string>{"GNOME", "KDE"}));
  EXPECT_EQ(splitDesktopList(entry.notShowIn, ';'), std::vector<std::string>{"XFCE"});
  EXPECT_TRUE(entry.isShownApplication());
}

TEST(DesktopEntry, OnlyShownApplicationsCount) {
  struct Case {
    const char* text;
    bool shown;
  };
  // clang-format off
  const Case cases[] = {
      {"[Desktop Entry]\nType=Application\nName=A\n", true},
      {"[Desktop Entry]\nType=Application\nHidden=true\n", false},
      {"[Desktop Entry]\nType=Application\nNoDisplay=true\n", false},
      {"[Desktop Entry]\nType=Link\nURL=https://example.org/\n", false},
      {"[Desktop Entry]\nName=No type\n", false},
      {"Type=Application\n", false},  // outside any group
      {"\x7F" "ELF\x01\x02\x00\xFF garbage", false},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(parseDesktopEntry(c.text).isShownApplication(), c.shown) << c.text;
  }
}

TEST(DesktopEntry, StringEscapes) {
  EXPECT_EQ(unescapeDesktopString("a\\sb\\tc\\nd\\re\\\\f\\qg\\"), "a b\tc\nd\re\\f\\qg\\");
}

TEST(DesktopEntryTest, WhatIsNoPlainFileIsNoEntry) {
  const test::Reader readers[] = {
      {"a desktop entry", "zax.desktop",
       [](const std::filesystem::path& folder) {
         return std::string(readDesktopEntry(folder / "zax.desktop") ? "an entry" : "no entry");
       },
       "no entry"},
  };
  test::expectEachTakesWhatIsNoPlainFileAsAFileItCannotRead(readers);
}

}  // namespace
}  // namespace zax
