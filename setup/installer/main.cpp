// Setup: the speech program's installer, as unpacking its package leaves
// it. It installs Clip&Talk 2.0 from its own folder for the user who runs
// it. Whoever starts it may ask for its window style through
// ZAX_WINDOW_STYLE ("normal", "maximised" or "minimised-no-focus").

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "ShowAsAsked.h"
#include "setup/installer/InstallerWindow.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help") {
      std::cout << "usage: Setup\n"
                   "Installs Clip&Talk 2.0 from the folder Setup lies in, for this user.\n";
      return 0;
    }
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Clip&Talk Setup");
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  const auto source = error ? std::filesystem::current_path() : self.parent_path();
  cliptalk::InstallerWindow window(cliptalk::planForThisUser(source));
  cliptalk::showAsAsked(window);
  return QApplication::exec();
}
