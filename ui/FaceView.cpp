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
  // Reached by Tab; a click opens the settings without taking the focus
  // from the input line.
  setFocusPolicy(Qt::TabFocus);
  setAccessibleName("ZAX's face");
  setAccessibleDescription("Opens the face settings: how the face looks and how fast it talks.");
}

void FaceView::press() { emit clicked(); }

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

  // The keyboard's focus, as a dotted frame that shows on the black and
  // on the pictures alike (the style's own frame vanishes on black).
  if (hasFocus()) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
  }
}

void FaceView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QWidget::mouseReleaseEvent(event);
}

void FaceView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: press(); return;
    default: QWidget::keyPressEvent(event);
  }
}

void FaceView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void FaceView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace zax
