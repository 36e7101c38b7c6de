// Writes the program's icon as PNG files for the hicolor icon theme:
// FOLDER/SIZExSIZE/apps/omnizax.png for each size on the command line.
//
//   make_icons FOLDER 48 64 128

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/Pictures.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_icons FOLDER SIZE...\n");
    return 2;
  }
  // Drawn without a display, as the build runs.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QIcon icon = zax::programIcon();
  for (int i = 2; i < argc; ++i) {
    const int side = std::atoi(argv[i]);
    if (side <= 0) {
      std::fprintf(stderr, "make_icons: %s is not a size\n", argv[i]);
      return 2;
    }
    const QString sizeFolder = QString("%1/%2x%2/apps").arg(folder).arg(side);
    const QImage image = icon.pixmap(QSize(side, side)).toImage();
    if (image.size() != QSize(side, side) || !QDir().mkpath(sizeFolder) ||
        !image.save(sizeFolder + "/omnizax.png")) {
      std::fprintf(stderr, "make_icons: cannot write the %dx%d icon\n", side, side);
      return 1;
    }
  }
  return 0;
}
