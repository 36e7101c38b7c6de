#pragma once
// Window geometry as the design gives it: in twips, 15 to a pixel at 96 dpi.
// Qt's high-DPI scaling turns these logical pixels into device pixels.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zax {

inline constexpr int kTwipsPerPixel = 15;

/// Twips as logical pixels, rounded to the nearest pixel.
constexpr int twips(double value) {
  const double pixels = value / kTwipsPerPixel;
  return static_cast<int>(pixels < 0 ? pixels - 0.5 : pixels + 0.5);
}

/// A rectangle given as left, top, width and height in twips.
inline QRect twipsRect(double left, double top, double width, double height) {
  return {twips(left), twips(top), twips(width), twips(height)};
}

inline QSize twipsSize(double width, double height) { return {twips(width), twips(height)}; }

inline QPoint twipsPoint(double x, double y) { return {twips(x), twips(y)}; }

}  // namespace zax
