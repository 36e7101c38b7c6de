#include "ui/Pictures.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QRadialGradient>
#include <algorithm>
#include <future>
#include <iterator>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

#include "desktop/FaceStep.h"
#include "ui/StrokePainter.h"
#include "ui/Twips.h"

namespace zax {
namespace {

// The chat window's face picture, on which the face is drawn in twips.
constexpr double kFaceWidthTwips = 2120;
constexpr double kFaceHeightTwips = 1935;

QImage blankImage(QSize size, qreal pixelRatio, const QColor& fill) {
  QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(fill);
  return image;
}

// Brushed dark steel: a cold gradient crossed by fine lines of slightly
// different greys, the same every time.
void paintBrushedMetal(QPainter& painter, const QRectF& area) {
  QLinearGradient steel(area.topLeft(), area.bottomRight());
  steel.setColorAt(0.0, QColor(58, 62, 68));
  steel.setColorAt(0.45, QColor(30, 32, 36));
  steel.setColorAt(0.55, QColor(40, 43, 48));
  steel.setColorAt(1.0, QColor(16, 17, 20));
  painter.fillRect(area, steel);
  std::minstd_rand grain(1997);
  std::uniform_int_distribution<int> shade(-14, 14);
  std::uniform_real_distribution<double> length(0.2, 1.0);
  for (double y = area.top(); y < area.bottom(); y += 1.0) {
    const int delta = shade(grain);
    const QColor line = delta >= 0 ? QColor(255, 255, 255, delta * 2) : QColor(0, 0, 0, -delta * 3);
    const double start = area.left() + (1 - length(grain)) * area.width();
    painter.setPen(QPen(line, 1));
    painter.drawLine(QPointF(start, y + 0.5), QPointF(area.right(), y + 0.5));
  }
  // A faint diagonal sheen.
  QLinearGradient sheen(area.topLeft(), area.topRight());
  sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
  sheen.setColorAt(0.3, QColor(255, 255, 255, 18));
  sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
  painter.fillRect(area, sheen);
}

// The lens: a steel ring about black glass, a glow of `glow` (0..1 of the
// glass) in red, a yellow centre and a highlight.
void paintLens(QPainter& painter, const QRectF& area, double glow, int brightness) {
  const double diameter = std::min(area.width(), area.height()) * 0.96;
  const QPointF centre = area.center();
  const double ring = diameter / 2;
  const double glass = ring * 0.78;

  QRadialGradient bezel(centre, ring, centre - QPointF(ring * 0.3, ring * 0.4));
  bezel.setColorAt(0.0, QColor(235, 238, 242));
  bezel.setColorAt(0.55, QColor(120, 126, 134));
  bezel.setColorAt(0.85, QColor(60, 64, 70));
  bezel.setColorAt(1.0, QColor(25, 26, 30));
  painter.setPen(QPen(QColor(10, 10, 12), 1));
  painter.setBrush(bezel);
  painter.drawEllipse(centre, ring, ring);

  QRadialGradient dark(centre, glass);
  dark.setColorAt(0.0, QColor(22, 4, 4));
  dark.setColorAt(1.0, QColor(2, 2, 2));
  painter.setPen(QPen(QColor(0, 0, 0), 2));
  painter.setBrush(dark);
  painter.drawEllipse(centre, glass, glass);

  const double glowRadius = glass * glow;
  QRadialGradient red(centre, glowRadius);
  red.setColorAt(0.0, QColor(255, std::min(255, 60 + brightness), 20, 255));
  red.setColorAt(0.35, QColor(brightness, 10, 0, 235));
  red.setColorAt(0.8, QColor(brightness * 2 / 3, 0, 0, 150));
  red.setColorAt(1.0, QColor(60, 0, 0, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(red);
  painter.drawEllipse(centre, glowRadius, glowRadius);

  const double core = glass * 0.09;
  QRadialGradient yellow(centre, core);
  yellow.setColorAt(0.0, QColor(255, 255, 220));
  yellow.setColorAt(0.6, QColor(255, 230, 40));
  yellow.setColorAt(1.0, QColor(255, 150, 0, 0));
  painter.setBrush(yellow);
  painter.drawEllipse(centre, core * 1.4, core * 1.4);

  QRadialGradient shine(centre - QPointF(glass * 0.38, glass * 0.42), glass * 0.35);
  shine.setColorAt(0.0, QColor(255, 255, 255, 120));
  shine.setColorAt(1.0, QColor(255, 255, 255, 0));
  painter.setBrush(shine);
  painter.drawEllipse(centre - QPointF(glass * 0.38, glass * 0.42), glass * 0.35, glass * 0.25);
}

struct LensGlow {
  double reach;    // of the glass
  int brightness;  // of the red
};
// 1 and 2 flicker about the centre; 3 to 5 fill the lens.
constexpr LensGlow kLensGlows[] = {{0.30, 190}, {0.40, 215}, {0.65, 230}, {0.85, 245}, {1.0, 255}};

// The sizes of the program's icon.
constexpr int kIconSides[] = {16, 24, 32, 48, 64, 128, 256};

// The lens at full glow on a transparent square `side` pixels wide.
QImage lensIconImage(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  paintLens(painter, QRectF(0, 0, side, side), kLensGlows[4].reach, kLensGlows[4].brightness);
  return image;
}

// Whether the windows of this platform show icons: Qt's offscreen and
// minimal platforms, which draw for tests and benchmarks, never ask for one.
bool platformShowsWindowIcons() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// Every size of the icon, drawn on a thread of their own from the moment the
// icon is made: the window system asks for them all as the first window
// shows. Where no window shows an icon, or no thread is to be had, they are
// drawn when first asked for.
std::shared_future<std::vector<QImage>> drawIconSizes() {
  auto draw = [] {
    std::vector<QImage> images;
    for (const int side : kIconSides) images.push_back(lensIconImage(side));
    return images;
  };
  if (platformShowsWindowIcons()) {
    try {
      return std::async(std::launch::async, draw).share();
    } catch (const std::system_error&) {
    }
  }
  return std::async(std::launch::deferred, draw).share();
}

// The program's icon, the lens at full glow, in the sizes above; any other
// size asked for is drawn then. Each becomes a pixmap when first asked for.
class LensIconEngine final : public QIconEngine {
 public:
  LensIconEngine() : drawn_(drawIconSizes()) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  // The same picture in every mode and state: it serves as the windows' icon only.
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::max(1, std::min(size.width(), size.height()));
    for (const auto& [keptSide, kept] : pixmaps_) {
      if (keptSide == side) return kept;
    }
    const auto* drawnSide = std::find(std::begin(kIconSides), std::end(kIconSides), side);
    const QImage image = drawnSide != std::end(kIconSides)
                             ? drawn_.get()[static_cast<std::size_t>(drawnSide - kIconSides)]
                             : lensIconImage(side);
    pixmaps_.emplace_back(side, QPixmap::fromImage(image));
    return pixmaps_.back().second;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return {side, side};
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int side : kIconSides) sizes.append(QSize(side, side));
    return sizes;
  }

  QIconEngine* clone() const override { return new LensIconEngine(*this); }
  QString key() const override { return QStringLiteral("omnizax-lens"); }

 private:
  std::shared_future<std::vector<QImage>> drawn_;
  std::vector<std::pair<int, QPixmap>> pixmaps_;
};

// Keeps the program's icon for the application's life.
class IconHolder final : public QObject {
 public:
  explicit IconHolder(QObject* application) : QObject(application) {}
  const QIcon icon{new LensIconEngine};
};

}  // namespace

QImage metalBackground(QSize size, qreal pixelRatio) {
  QImage image = blankImage(size, pixelRatio, Qt::black);
  QPainter painter(&image);
  paintBrushedMetal(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

QImage lensPicture(int number, QSize size, qreal pixelRatio) {
  QImage image = blankImage(size, pixelRatio, Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const LensGlow glow = kLensGlows[std::clamp(number, 1, 5) - 1];
  paintLens(painter, QRectF(QPointF(0, 0), QSizeF(size)), glow.reach, glow.brightness);
  return image;
}

QImage computerPicture(QSize size, qreal pixelRatio) {
  QImage image = blankImage(size, pixelRatio, Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Drawn in twips of the face picture, so the screen holds the drawn face.
  painter.scale(size.width() / kFaceWidthTwips, size.height() / kFaceHeightTwips);

  const QRectF body(150, 60, 1820, 1560);
  QLinearGradient beige(body.topLeft(), body.bottomLeft());
  beige.setColorAt(0.0, QColor(222, 214, 190));
  beige.setColorAt(1.0, QColor(160, 150, 126));
  painter.setPen(QPen(QColor(90, 84, 70), 15));
  painter.setBrush(beige);
  painter.drawRoundedRect(body, 90, 90);

  const QRectF bezel(300, 170, 1520, 1320);
  painter.setPen(QPen(QColor(110, 104, 88), 12));
  painter.setBrush(QColor(120, 116, 104));
  painter.drawRoundedRect(bezel, 60, 60);

  const QRectF screen(360, 220, 1400, 1220);
  QRadialGradient glass(screen.center(), screen.width() * 0.7);
  glass.setColorAt(0.0, QColor(30, 52, 70));
  glass.setColorAt(1.0, QColor(8, 16, 24));
  painter.setPen(QPen(QColor(0, 0, 0), 10));
  painter.setBrush(glass);
  painter.drawRoundedRect(screen, 120, 120);

  // The power light and the stand.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(60, 220, 60));
  painter.drawEllipse(QPointF(1720, 1550), 28, 28);
  const QRectF neck(820, 1620, 480, 140);
  painter.setBrush(QColor(150, 140, 118));
  painter.drawRect(neck);
  const QRectF foot(520, 1760, 1080, 130);
  painter.setBrush(beige);
  painter.setPen(QPen(QColor(90, 84, 70), 15));
  painter.drawRoundedRect(foot, 50, 50);
  return image;
}

QImage drawnFacePicture(QSize size, qreal pixelRatio) {
  QImage image = blankImage(size, pixelRatio, Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The face is drawn for the chat window's face picture and shrunk to fit.
  painter.scale(size.width() / (kFaceWidthTwips / kTwipsPerPixel),
                size.height() / (kFaceHeightTwips / kTwipsPerPixel));
  paintStrokes(painter, restingFace());
  return image;
}

QImage titlePicture(QSize size, qreal pixelRatio) {
  QImage image = blankImage(size, pixelRatio, Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font("Liberation Serif");
  font.setStyleHint(QFont::Serif);
  font.setBold(true);
  font.setPixelSize(std::max(1, static_cast<int>(size.height() * 0.95)));
  font.setLetterSpacing(QFont::PercentageSpacing, 92);
  QPainterPath letters;
  letters.addText(0, 0, font, "ZAX");
  const QRectF bounds = letters.boundingRect();
  painter.translate(size.width() / 2.0, size.height() / 2.0);
  const double scale =
      std::min(size.width() * 0.96 / bounds.width(), size.height() * 0.96 / bounds.height());
  painter.scale(scale, scale);
  painter.translate(-bounds.center());
  QLinearGradient fill(bounds.topLeft(), bounds.bottomLeft());
  fill.setColorAt(0.0, QColor(255, 120, 110));
  fill.setColorAt(0.5, QColor(220, 0, 0));
  fill.setColorAt(1.0, QColor(110, 0, 0));
  painter.setPen(QPen(QColor(210, 214, 220), bounds.height() * 0.03));
  painter.setBrush(fill);
  painter.drawPath(letters);
  return image;
}

QIcon programIcon() {
  // One icon for every window, each size painted when first asked for (a
  // window system asks for the sizes it shows when the first window
  // shows); it goes with the application.
  static QPointer<IconHolder> holder;
  if (!holder) holder = new IconHolder(QCoreApplication::instance());
  return holder->icon;
}

}  // namespace zax
