#pragma once
// The chat window's face (Picture3): paints the face's drawing over its
// picture, with the fixed line and the talking oval on top. A click opens
// the face settings; so do Space and Enter when Tab has brought the focus
// to it, which a dotted frame then shows.

#include <QImage>
#include <QWidget>
#include <array>

#include "desktop/FaceStep.h"

namespace zax {

class FaceView final : public QWidget {
  Q_OBJECT
 public:
  explicit FaceView(QWidget* parent = nullptr);

  /// Shows `drawing`; repaints only when it differs from what is shown.
  void showDrawing(const FaceDrawing& drawing);
  const FaceDrawing& drawing() const { return drawing_; }

  /// The picture shown for `picture` (ZAX1 to ZAX5, the computer).
  void setPictureImage(FacePicture picture, const QImage& image);

  /// What a click does: tells that the face was clicked.
  void press();

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  FaceDrawing drawing_;
  std::array<QImage, 7> pictures_;
};

}  // namespace zax
