// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "launcher/ProgramLookup.h"

#include <gtest/gtest.h>

namespace zax {
namespace {

// A program list as the build writes it: own names first, then the other
// names, each a later record of its program's path.
const std::vector<ProgramRecord> kRecords = {
    {"KolourPaint", "/apps/kolourpaint.desktop"},
    {"Drawing", "/apps/drawing.desktop"},
    {"GNU Image Manipulation Program", "/apps/gimp.desktop"},
    {"Pinta", "/apps/pinta.desktop"},
    {" Calculator ", "/apps/calculator.desktop"},
    {"Paint", "/wine/Paint.lnk"},
    {"Image Editor", "/apps/gimp.desktop"},
    {"Photo Editor", "/apps/gimp.desktop"},
    {"Image Editor", "/apps/pinta.desktop"},
    {"draw", "/apps/pinta.desktop"},
    {"photo", "/apps/pinta.desktop"},
};

TEST(ProgramLookup, OwnNamesFirstThenOtherNamesEachExactBeforeContained) {
  struct Case {
    const char* request;
    const char* program;  // nullptr: not found
  };
  const Case cases[] = {
      {"PAINT", "Paint"},         // an own name exactly, before one that contains it
      {"KOLOUR", "KolourPaint"},  // contained in an own name
      {"CALCULATOR", " Calculator "},
      {"DRAW", "Drawing"},  // contained in an own name, before another's other name
      {"IMAGE EDITOR", "GNU Image Manipulation Program"},  // the first of two other names
      {"PHOTO", "Pinta"},  // another name exactly, before one that contains it
      {"EDITOR", "GNU Image Manipulation Program"},  // contained in another name
      {"XYZZY", nullptr},
  };
  for (const Case& c : cases) {
    const auto found = findProgram(kRecords, c.request);
    if (!c.program) {
      EXPECT_FALSE(found) << c.request;
      continue;
    }
    ASSERT_TRUE(found) << c.request;
    EXPECT_EQ(found->displayName, c.program) << c.request;
    // The path is the program's own, whichever of its names was asked for.
    for (const ProgramRecord& record : kRecords) {
      if (record.displayName == c.program) EXPECT_EQ(found->shortcutPath, record.shortcutPath);
    }
  }
}

}  // namespace
}  // namespace zax
