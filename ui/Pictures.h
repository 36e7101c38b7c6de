#pragma once
// The program's pictures, drawn by our own code: the chat window's metal
// background, the five lens frames, the computer, the drawn-face preview,
// the title and the program's icon. Each is drawn at a size in logical
// pixels for a screen of `pixelRatio` device pixels to one.

#include <QIcon>
#include <QImage>
#include <QSize>

namespace zax {

/// The dark metallic pattern behind the chat window.
QImage metalBackground(QSize size, qreal pixelRatio = 1);

/// Lens frame `number` (1 to 5): 1 and 2 a small red glow about the lens's
/// yellow centre, 3 to 5 a glow that fills more and more of the lens.
QImage lensPicture(int number, QSize size, qreal pixelRatio = 1);

/// A computer whose screen holds the drawn face.
QImage computerPicture(QSize size, qreal pixelRatio = 1);

/// The drawn face at rest: white eyes and a red smile on black.
QImage drawnFacePicture(QSize size, qreal pixelRatio = 1);

/// The persona's name in large letters.
QImage titlePicture(QSize size, qreal pixelRatio = 1);

/// The program's icon: the lens at full glow.
QIcon programIcon();

}  // namespace zax
