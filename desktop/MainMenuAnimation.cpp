#include "desktop/MainMenuAnimation.h"

#include <algorithm>

namespace zax {
namespace {

constexpr double kLensFinalWidth = 3250;
constexpr double kLensCentreX = 5600;

double risen(double value, double step) { return std::min(value + step, 255.0); }

std::uint8_t faded(double amount) { return static_cast<std::uint8_t>(255 - amount); }

}  // namespace

IntroTick introTick(Intro& intro, double width, double height) {
  IntroTick tick;
  const Rgb color{faded(intro.g), faded(intro.g), faded(intro.b)};
  tick.figure = boxStroke({15 * intro.a, 0}, {width / 2.1, height}, 1, color);
  intro.a = risen(intro.a, 4.8);
  intro.g = risen(intro.g, 6.8);
  intro.b = risen(intro.b, 4.4);

  TwipsBox& title = intro.title;
  title.width *= 1.025;
  title.height *= 1.025;
  title.left -= title.width / 35;
  title.top += 5;

  TwipsBox& lens = intro.lens;
  lens.width *= 1.03;
  lens.height = lens.width;
  lens.top += height / 300;
  lens.left = kLensCentreX - lens.width / 2;

  tick.finished = lens.width > kLensFinalWidth;
  return tick;
}

std::string_view introGreeting(bool firstRun) {
  if (!firstRun) return "Hello, I am Omni zax.";
  return "Hello, I am Omni zax.  Since this is the first time you are using me, I will give "
         "you a quick tour.  Click on, new person, to start a new conversation with me.  "
         "Click on, load person, to load a conversation that we had before.  Click on, "
         "About, to read a little about me.  Click on, help, to read the help file.  And "
         "click on, exit, when you want to leave.";
}

std::string_view introGreetingForKeys(bool firstRun) {
  if (!firstRun) return introGreeting(false);
  return "Hello, I am Omni zax.  Since this is the first time you are using me, I will give "
         "you a quick tour.  Press Alt+N, new person, to start a new conversation with me.  "
         "Alt+L, load person, to load a conversation that we had before.  Alt+A, About, to "
         "read a little about me.  Alt+H, help, to read the help file.  And Alt+X, exit, when "
         "you want to leave.";
}

bool fadeTick(int& labelFade) {
  labelFade += 4;
  if (labelFade < 255) return false;
  labelFade = 255;
  return true;
}

Strokes scatterStars(Random& random, double width, double height, int count) {
  random.reseed();
  Strokes stars;
  stars.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double x = random.next() * width;
    const double y = random.next() * height;
    const int penWidth = drawWhole(random, 2) + 1;
    const Rgb color = paletteRgb(drawWhole(random, 2) == 0 ? kLightGrey : kWhite);
    stars.push_back(lineStroke({x, y}, {x, y}, penWidth, color));
  }
  return stars;
}

}  // namespace zax
