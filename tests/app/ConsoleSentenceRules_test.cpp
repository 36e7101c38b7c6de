// The sentence rules as a user of the console meets them.

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "support/RunProgram.h"

namespace zax {
namespace {

using test::runProgram;
using test::TempFolder;

int currentYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

TEST(ConsoleSentenceRules, PetsAndAgeAreAnswered) {
  TempFolder folder;
  const auto run =
      runProgram(folder, "--console --data data --name BOB --gender M --seed 5 --trace",
                 "do you have a cat\nhow old are you\n");
  EXPECT_EQ(run.status, 0);
  const std::string age = std::to_string(currentYear() - 1995);
  EXPECT_NE(run.out.find("\nNO. DO YOU HAVE A CAT?\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\nI AM " + age + " YEARS OLD.\n"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("trace: \"DO YOU HAVE A CAT\": [sentence 18]"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("[sentence 209]"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace zax
