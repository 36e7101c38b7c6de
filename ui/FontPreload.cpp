#include "ui/FontPreload.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>
#include <system_error>

#include "platform/StartupTiming.h"

namespace zax {

FontPreload::FontPreload() {
  try {
    thread_ = std::thread([made = applicationMade_.get_future()]() mutable {
      // fontconfig keeps its settings for the whole process: whoever asks
      // first reads them, the others find them read.
      FcInit();
      startupMark("font settings read");
      if (!made.get()) return;
      // Qt's font list is shared by all threads, under Qt's own lock.
      QFontDatabase::families();
      startupMark("font list read");
    });
  } catch (const std::system_error&) {
  }
}

FontPreload::~FontPreload() { finish(); }

FontPreload::Listing FontPreload::listInstalledFonts() {
  if (!told_) {
    told_ = true;
    applicationMade_.set_value(true);
  }
  return Listing(*this);
}

void FontPreload::finish() {
  if (!told_) {
    told_ = true;
    applicationMade_.set_value(false);
  }
  if (thread_.joinable()) thread_.join();
}

}  // namespace zax
