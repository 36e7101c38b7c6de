// One run of the desktop program for bench_desktop.sh, in one of three
// modes; it prints what it measured as "key value" lines.
//
//   desktop_child minimal            a bare Qt Widgets window of the main
//                                    menu's size: first paint, memory
//   desktop_child menu DATA          the program's start as omnizax runs it,
//                                    up to the main menu's first paint (with
//                                    OMNIZAX_TIMING=1 its start-up marks on
//                                    standard error)
//   desktop_child chat FACE DATA S   an idle chat window with the face FACE
//                                    (COMPUTER, FACE2, FACE3) for S seconds:
//                                    the share of one core it takes
//
// Times are CLOCK_MONOTONIC nanoseconds, so the parent can take them from
// the moment it started this process.

#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/Options.h"
#include "platform/WorkingFolder.h"
#include "ui/ChatWindow.h"
#include "ui/DesktopMain.h"
#include "ui/MainMenuWindow.h"

namespace {

long long monotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
    std::getline(status, key);
  }
  return 0;
}

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Reports the first paint of a window, then ends the program: of the
// window named `name`, or of any window when `name` is empty.
class FirstPaint final : public QObject {
 public:
  explicit FirstPaint(QString name) : name_(std::move(name)) {}

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_ &&
        (name_.isEmpty() || object->objectName() == name_)) {
      seen_ = true;
      // After the paint itself, as the user sees it.
      QTimer::singleShot(0, [] {
        std::printf("first_paint_ns %lld\nrss_kb %ld\n", monotonicNanoseconds(),
                    residentKilobytes());
        std::fflush(stdout);
        QApplication::exit(0);
      });
    }
    return false;
  }

 private:
  QString name_;
  bool seen_ = false;
};

zax::EngineConfig configFor(const std::string& folder) {
  zax::enterWorkingFolder(folder, zax::DataFolderUse::ownOnly);
  // Past the first use: no setup, no program seeker before the main menu.
  std::ofstream("ZAX.INI", std::ios::app);
  std::ofstream("PROGRAMS.DAT", std::ios::app);
  zax::EngineConfig config;
  config.folders.working = ".";
  config.folders.assets = zax::installedAssetFolders();
  return config;
}

int minimal(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(529, 372);
  FirstPaint watch({});
  window.installEventFilter(&watch);
  window.show();
  return QApplication::exec();
}

// The program's own start (runDesktop), up to the main menu's first paint.
int mainMenu(int argc, char** argv, const std::string& folder) {
  FirstPaint watch("Form2");
  return zax::runDesktop(argc, argv, {}, configFor(folder),
                         [&watch](zax::DesktopSession&) { qApp->installEventFilter(&watch); });
}

int idleChat(int argc, char** argv, const std::string& face, const std::string& folder,
             double seconds) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  zax::EngineConfig config = configFor(folder);
  std::ofstream("FACE.INI") << "NORMAL\r\n" << face << "\r\n";
  zax::DesktopSession session(zax::makeDesktopServices({}, std::move(config)));
  session.start();
  session.chatModel().personName = "BOB";
  session.chatModel().nameUnderInput = "BOB";
  session.mainMenu().hide();
  session.openChat();
  // Settle first: the intro's timers run on their own until they end.
  QTimer::singleShot(13'000, [seconds] {
    const double cpuBefore = cpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    QTimer::singleShot(static_cast<int>(seconds * 1000), [=] {
      const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallBefore;
      std::printf("cpu_percent %.3f\nrss_kb %ld\n", 100 * (cpuSeconds() - cpuBefore) / wall.count(),
                  residentKilobytes());
      QApplication::exit(0);
    });
  });
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  // A window that never paints (a box waiting for a click, say) must not
  // hold the benchmark up: two minutes on, the child ends without figures.
  const unsigned kPatience = 120;
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "minimal" || (mode == "menu" && argc > 2)) {
    alarm(kPatience);
    return mode == "menu" ? mainMenu(argc, argv, argv[2]) : minimal(argc, argv);
  }
  if (mode == "chat" && argc > 4) {
    const double seconds = std::stod(argv[4]);
    alarm(kPatience + static_cast<unsigned>(seconds));
    return idleChat(argc, argv, argv[2], argv[3], seconds);
  }
  std::fprintf(stderr, "usage: desktop_child minimal | menu DATA | chat FACE DATA SECONDS\n");
  return 2;
}
