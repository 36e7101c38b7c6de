#pragma once
// The fonts and colours of the design: MS Sans Serif and MS Serif stand for
// the installed sans and serif fonts, colours come as red-green-blue values
// or as numbers of the sixteen-colour palette.

#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

class QWidget;

namespace zax {

enum class DesignFace { sansSerif, serif };

struct DesignFont {
  DesignFace face = DesignFace::sansSerif;
  double points = 8.25;
  bool bold = false;
  bool italic = false;
};

/// The installed font that stands for the design font.
QFont designFont(const DesignFont& font);

/// Colour `number` (0 to 15) of the sixteen-colour palette; black outside it.
QColor paletteColor(int number);

/// Gives `widget` its design font.
void setDesignFont(QWidget& widget, const DesignFont& font);

/// Sets the text colour of `widget` (a label or button) and, unless
/// `background` is invalid, fills its background.
void setDesignColors(QWidget& widget, const QColor& text, const QColor& background = {});

/// Text from the core (Windows-1252) for a widget, and back.
QString fromCp1252(std::string_view text);
std::string toCp1252(const QString& text);

}  // namespace zax
