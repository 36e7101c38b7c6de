#include "persons/NewPerson.h"

#include <gtest/gtest.h>

namespace zax {
namespace {

TEST(NewPerson, NameRules) {
  struct Case {
    const char* answer;
    Gender gender;
    bool started;
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"  bob ", Gender::male, true, "BOB", ""},
      {"", Gender::male, false, "", ""},
      {"   ", Gender::male, false, "", ""},
      {"", Gender::female, true, "ANONYMOUS", "Your name is ANONYMOUS."},
      {"x", Gender::male, true, "ANONYMOUS", "Your name is ANONYMOUS."},
      {"al", Gender::male, true, "AL", ""},  // two letters are a name
      {"gazaxi", Gender::male, true, "VEK",
       "That can't be your name.  THAT'S MY NAME!  I'll call you VEK."},
      {"Zax", Gender::female, true, "VEKA",
       "That can't be your name.  THAT'S MY NAME!  I'll call you VEKA."},
      {"OMNI", Gender::male, true, "OMNI", ""},
  };
  for (const auto& c : cases) {
    const auto chosen = chooseNewPersonName(c.answer, c.gender);
    ASSERT_EQ(chosen.has_value(), c.started) << c.answer;
    if (!chosen) continue;
    EXPECT_EQ(chosen->name, c.name) << c.answer;
    EXPECT_EQ(chosen->message, c.message) << c.answer;
  }
}

}  // namespace
}  // namespace zax
