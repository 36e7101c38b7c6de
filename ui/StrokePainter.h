#pragma once
// Paints the timers' strokes: coordinates in twips, pen widths in pixels.

#include <QPainter>

#include "desktop/Drawing.h"

namespace zax {

QColor toQColor(const Rgb& color);

/// Paints `strokes` with `painter`, whose coordinates are logical pixels.
void paintStrokes(QPainter& painter, const Strokes& strokes);

}  // namespace zax
