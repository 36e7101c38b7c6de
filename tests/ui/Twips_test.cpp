#include "ui/Twips.h"

#include <gtest/gtest.h>

namespace zax {
namespace {

TEST(TwipsTest, FifteenTwipsMakeAPixelRoundedToTheNearest) {
  struct Row {
    double twipsValue;
    int pixels;
  };
  const Row rows[] = {{0, 0},      {15, 1},   {7, 0},  {8, 1},     {9300, 620},
                      {5430, 362}, {-15, -1}, {45, 3}, {2120, 141}};
  for (const auto& row : rows) {
    EXPECT_EQ(twips(row.twipsValue), row.pixels) << row.twipsValue << " twips";
  }
  EXPECT_EQ(twipsRect(60, 630, 9300, 5430), QRect(4, 42, 620, 362));
}

}  // namespace
}  // namespace zax
