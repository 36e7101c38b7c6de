#pragma once
// The main menu's animation, one timer tick at a time: the intro (figures
// sweeping in from the left while the title and the lens grow), the fade-in
// of the word "Omni", and the stars scattered on each return.

#include <string_view>

#include "desktop/Drawing.h"
#include "engine/Random.h"

namespace zax {

/// A picture's place and size in twips.
struct TwipsBox {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  friend bool operator==(const TwipsBox&, const TwipsBox&) = default;
};

/// The intro between two ticks.
struct Intro {
  double a = 0;  ///< how far the figures have swept in
  double g = 0;  ///< how far their red and green have faded
  double b = 0;  ///< how far their blue has faded
  TwipsBox title{7440, 0, 495, 255};
  TwipsBox lens{5280, 240, 615, 615};
};

/// What one intro tick gives: the figure to draw, and whether the intro is over.
struct IntroTick {
  Stroke figure;
  bool finished = false;
};

/// One tick of the intro in a window of `width` x `height` twips: draws one
/// figure, grows the title and the lens; over once the lens is wider than 3250.
IntroTick introTick(Intro& intro, double width, double height);

/// The greeting spoken when the intro is over: a tour of the buttons the
/// first time the program is used.
std::string_view introGreeting(bool firstRun);
/// The same greeting as a screen reader's user hears it: the tour names the
/// keys that press the buttons rather than the clicks.
std::string_view introGreetingForKeys(bool firstRun);

/// One tick of the fade-in: `labelFade` rises by 4 up to 255; whether the
/// fade is over. The label's colour is red `labelFade`.
bool fadeTick(int& labelFade);

/// The stars of one return to the main menu: `count` dots of width 1 or 2 in
/// light grey or white, scattered over `width` x `height` twips.
Strokes scatterStars(Random& random, double width, double height, int count = 150);

}  // namespace zax
