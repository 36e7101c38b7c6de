#include "desktop/MainMenuAnimation.h"

#include <gtest/gtest.h>

#include <set>

#include "support/ScriptedRandom.h"

namespace zax {
namespace {

constexpr double kWidth = 7935;
constexpr double kHeight = 5580;

TEST(IntroTest, FiguresSweepInFromWhiteToBlackWhileTheLensGrowsToPast3250) {
  Intro intro;
  std::vector<IntroTick> ticks;
  for (int guard = 0; guard < 1000; ++guard) {
    ticks.push_back(introTick(intro, kWidth, kHeight));
    if (ticks.back().finished) break;
  }
  ASSERT_TRUE(ticks.back().finished);
  EXPECT_EQ(ticks.size(), 57u);  // 615 x 1.03^57 is the first width past 3250
  EXPECT_GT(intro.lens.width, 3250);
  EXPECT_LE(intro.lens.width / 1.03, 3250);
  EXPECT_DOUBLE_EQ(intro.lens.height, intro.lens.width);
  EXPECT_DOUBLE_EQ(intro.lens.left + intro.lens.width / 2, 5600);
  EXPECT_DOUBLE_EQ(intro.lens.top, 240 + 57 * kHeight / 300);

  const Stroke& first = ticks.front().figure;
  EXPECT_EQ(first.kind, Stroke::Kind::box);
  EXPECT_EQ(first.from, (Point{0, 0}));
  EXPECT_EQ(first.to, (Point{kWidth / 2.1, kHeight}));
  EXPECT_EQ(first.color, (Rgb{255, 255, 255}));
  EXPECT_EQ(ticks[1].figure.from.x, 15 * 4.8);
  EXPECT_EQ(ticks[1].figure.color, (Rgb{248, 248, 250}));  // 255 - 6.8 and 255 - 4.4, cut
  // Red and green reach 0 first (after 38 ticks), blue after 58: the intro
  // ends while the figures are deep blue.
  EXPECT_EQ(ticks.back().figure.color, (Rgb{0, 0, static_cast<std::uint8_t>(255 - 56 * 4.4)}));
}

TEST(IntroTest, TheTitleGrowsAndMovesLeftAsItGrows) {
  Intro intro;
  introTick(intro, kWidth, kHeight);
  EXPECT_DOUBLE_EQ(intro.title.width, 495 * 1.025);
  EXPECT_DOUBLE_EQ(intro.title.height, 255 * 1.025);
  EXPECT_DOUBLE_EQ(intro.title.left, 7440 - 495 * 1.025 / 35);
  EXPECT_DOUBLE_EQ(intro.title.top, 5);
}

TEST(IntroTest, TheGreetingToursTheButtonsOnlyTheFirstTime) {
  EXPECT_EQ(introGreeting(false), "Hello, I am Omni zax.");
  EXPECT_TRUE(introGreeting(true).starts_with(
      "Hello, I am Omni zax.  Since this is the first time you are using me, I will give you a "
      "quick tour."));
}

TEST(FadeTest, TheLabelFadesInOverSixtyFourTicks) {
  int labelFade = 0;
  int ticks = 0;
  while (!fadeTick(labelFade)) {
    ++ticks;
    EXPECT_EQ(labelFade, 4 * ticks);
  }
  EXPECT_EQ(ticks + 1, 64);
  EXPECT_EQ(labelFade, 255);
}

TEST(StarsTest, DotsOfWidthOneOrTwoInGreyOrWhiteAllOverTheWindow) {
  ScriptedRandom random{0.5, 0.25, 0.2, 0.9, 0.999, 0.0, 0.7, 0.3};
  const Strokes stars = scatterStars(random, kWidth, kHeight, 2);
  EXPECT_EQ(random.reseeds, 1);
  ASSERT_EQ(stars.size(), 2u);
  EXPECT_EQ(stars[0].from, (Point{0.5 * kWidth, 0.25 * kHeight}));
  EXPECT_EQ(stars[0].to, stars[0].from);
  EXPECT_EQ(stars[0].penWidth, 1);
  EXPECT_EQ(stars[0].color, paletteRgb(kWhite));
  EXPECT_EQ(stars[1].penWidth, 2);
  EXPECT_EQ(stars[1].color, paletteRgb(kLightGrey));

  ClockRandom clock(7);
  const Strokes many = scatterStars(clock, kWidth, kHeight);
  ASSERT_EQ(many.size(), 150u);
  std::set<int> widths;
  for (const auto& star : many) {
    EXPECT_GE(star.from.x, 0);
    EXPECT_LT(star.from.x, kWidth);
    EXPECT_LT(star.from.y, kHeight);
    widths.insert(star.penWidth);
  }
  EXPECT_EQ(widths, (std::set<int>{1, 2}));
}

}  // namespace
}  // namespace zax
