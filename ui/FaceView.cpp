#include "ui/FaceView.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/StrokePainter.h"
#include "ui/Twips.h"

namespace zax {
namespace {

constexpr int kOvalPen = 5;

std::size_t pictureIndex(FacePicture picture) { return static_cast<std::size_t>(picture); }

}  // namespace

FaceView::FaceView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::UpArrowCursor);
}

void FaceView::showDrawing(const FaceDrawing& drawing) {
  if (drawing == drawing_) return;
  drawing_ = drawing;
  update();
}

void FaceView::setPictureImage(FacePicture picture, const QImage& image) {
  pictures_[pictureIndex(picture)] = image;
  update();
}

void FaceView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  const QImage& picture = pictures_[pictureIndex(drawing_.picture)];
  if (!picture.isNull()) painter.drawImage(QPointF(0, 0), picture);
  painter.setRenderHint(QPainter::Antialiasing);
  paintStrokes(painter, drawing_.strokes);

  // Line1, a fixed decoration in the design's default black.
  painter.setPen(QPen(Qt::black, 1));
  painter.drawLine(twipsPoint(2040, 600), twipsPoint(2040, 1080));

  const TalkingOval& oval = drawing_.oval;
  if (oval.visible) {
    painter.setPen(QPen(toQColor(paletteRgb(kLightRed)), kOvalPen));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(TalkingOval::kLeft / kTwipsPerPixel, oval.top / kTwipsPerPixel,
                               TalkingOval::kWidth / kTwipsPerPixel, oval.height / kTwipsPerPixel));
  }
}

void FaceView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QWidget::mouseReleaseEvent(event);
}

}  // namespace zax
