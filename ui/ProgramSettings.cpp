#include "ui/ProgramSettings.h"

#include <QStandardPaths>

namespace zax {

QString ProgramSettings::userFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/omnizax/omnizax.conf";
}

}  // namespace zax
