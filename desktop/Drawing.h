#pragma once
// What the windows' timers draw, as plain data: lines, circles and boxes in
// twips of the surface they are drawn on, with pen widths in pixels. The
// windows paint these; the timers' steps only produce them.

#include <array>
#include <cstdint>
#include <vector>

namespace zax {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// Colour `number` (0 to 15) of the sixteen-colour palette; black outside it.
constexpr Rgb paletteRgb(int number) {
  // clang-format off
  constexpr std::array<Rgb, 16> kPalette = {{
      {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
      {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
      {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
      {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
  }};
  // clang-format on
  if (number < 0 || number >= 16) return kPalette[0];
  return kPalette[static_cast<std::size_t>(number)];
}

/// Palette numbers the windows draw with.
inline constexpr int kBlack = 0;
inline constexpr int kLightGrey = 7;
inline constexpr int kLightRed = 12;
inline constexpr int kWhite = 15;

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

/// One stroke: a line from `from` to `to`, the outline of the box they
/// span, or a circle about `from` with `radius` (radius 0 is a dot).
struct Stroke {
  enum class Kind { line, box, circle };
  Kind kind = Kind::line;
  Point from;
  Point to;
  double radius = 0;
  int penWidth = 1;
  Rgb color;
  friend bool operator==(const Stroke&, const Stroke&) = default;
};

inline Stroke lineStroke(Point from, Point to, int penWidth, Rgb color) {
  return {Stroke::Kind::line, from, to, 0, penWidth, color};
}
inline Stroke boxStroke(Point from, Point to, int penWidth, Rgb color) {
  return {Stroke::Kind::box, from, to, 0, penWidth, color};
}
inline Stroke circleStroke(Point centre, double radius, int penWidth, Rgb color) {
  return {Stroke::Kind::circle, centre, centre, radius, penWidth, color};
}

using Strokes = std::vector<Stroke>;

}  // namespace zax
