#include "ui/StrokePainter.h"

#include "ui/Twips.h"

namespace zax {
namespace {

QPointF toPixels(const Point& point) {
  return {point.x / kTwipsPerPixel, point.y / kTwipsPerPixel};
}

}  // namespace

QColor toQColor(const Rgb& color) { return QColor(color.red, color.green, color.blue); }

void paintStrokes(QPainter& painter, const Strokes& strokes) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  for (const Stroke& stroke : strokes) {
    QPen pen(toQColor(stroke.color));
    pen.setWidth(stroke.penWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    const QPointF from = toPixels(stroke.from);
    switch (stroke.kind) {
      case Stroke::Kind::line: painter.drawLine(from, toPixels(stroke.to)); break;
      case Stroke::Kind::box:
        painter.drawRect(QRectF(from, toPixels(stroke.to)).normalized());
        break;
      case Stroke::Kind::circle: {
        const double radius = stroke.radius / kTwipsPerPixel;
        if (radius <= 0) {
          painter.drawPoint(from);
        } else {
          painter.drawEllipse(from, radius, radius);
        }
        break;
      }
    }
  }
  painter.restore();
}

}  // namespace zax
