#include "ui/DesignLook.h"

#include <QPalette>
#include <QWidget>
#include <array>

#include "base/Text.h"

namespace zax {
namespace {

// Liberation Sans and Serif (Debian's fonts-liberation) have the widths of
// the common Windows fonts, so the design's texts fit their boxes.
constexpr const char* kSansFamily = "Liberation Sans";
constexpr const char* kSerifFamily = "Liberation Serif";

}  // namespace

QFont designFont(const DesignFont& font) {
  QFont qfont(font.face == DesignFace::serif ? kSerifFamily : kSansFamily);
  qfont.setStyleHint(font.face == DesignFace::serif ? QFont::Serif : QFont::SansSerif);
  qfont.setPointSizeF(font.points);
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  return qfont;
}

QColor paletteColor(int number) {
  static constexpr std::array<QRgb, 16> kPalette = {
      0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
      0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
  };
  if (number < 0 || number >= static_cast<int>(kPalette.size())) return Qt::black;
  return QColor::fromRgb(kPalette[static_cast<std::size_t>(number)]);
}

void setDesignFont(QWidget& widget, const DesignFont& font) { widget.setFont(designFont(font)); }

void setDesignColors(QWidget& widget, const QColor& text, const QColor& background) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::Text, text);
  if (background.isValid()) {
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Button, background);
    widget.setAutoFillBackground(true);
  }
  widget.setPalette(palette);
}

QString fromCp1252(std::string_view text) { return QString::fromStdString(cp1252ToUtf8(text)); }

std::string toCp1252(const QString& text) { return utf8ToCp1252(text.toStdString()); }

}  // namespace zax
