#include "ui/DesktopMain.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>
#include <optional>

#include "app/ProgramListBuild.h"
#include "base/SingleInstance.h"
#include "platform/FluidSynthMusic.h"
#include "platform/LinuxShell.h"
#include "platform/StartupTiming.h"
#include "platform/TaskLauncher.h"
#include "platform/WorkingFolder.h"
#include "platform/XdoWindowControl.h"
#include "speechclient/SpeechHandOff.h"
#include "ui/FirstPaint.h"
#include "ui/FontPreload.h"
#include "ui/FrontWindow.h"
#include "ui/HelpViewer.h"
#include "ui/Pictures.h"
#include "ui/QtClipboard.h"
#include "ui/QtDialogs.h"
#include "ui/RunningCopy.h"

namespace zax {
namespace {

constexpr int kExitAlreadyRunning = 1;

bool hasEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Windows are driven through X11, so on a Wayland desktop the program runs
// through XWayland unless the user chose a platform.
void preferX11() {
  if (hasEnv("WAYLAND_DISPLAY") && hasEnv("DISPLAY") && !hasEnv("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
}

std::unique_ptr<Random> makeRandom(const Options& options, std::uint64_t offset) {
  if (options.seed) return std::make_unique<ClockRandom>(*options.seed + offset);
  return std::make_unique<ClockRandom>();
}

// The window control of the display, opened at its first use (the speech
// program's start, a moment after the main menu shows): its own connection
// to the display is no part of the first window's showing.
class WindowControlOnFirstUse final : public WindowControl {
 public:
  std::optional<WindowId> activateTitle(std::string_view title) override {
    return control().activateTitle(title);
  }
  std::optional<WindowId> activateOwnedTitle(std::string_view title,
                                             const WindowOwner& owner) override {
    return control().activateOwnedTitle(title, owner);
  }
  std::optional<WindowId> activateTask(TaskId task) override {
    return control().activateTask(task);
  }
  bool taskRunning(TaskId task) override { return control().taskRunning(task); }
  bool sendKeys(WindowId target, std::string_view keys) override {
    return control().sendKeys(target, keys);
  }

 private:
  WindowControl& control() {
    if (!control_) control_ = std::make_unique<XdoWindowControl>();
    return *control_;
  }
  std::unique_ptr<XdoWindowControl> control_;
};

}  // namespace

DesktopServices makeDesktopServices(const Options& options, EngineConfig config) {
  DesktopServices services;
  services.config = std::move(config);
  services.random = makeRandom(options, 0);
  services.animationRandom = makeRandom(options, 1);
  services.clock = std::make_unique<SystemClock>();
  services.steadyClock = std::make_unique<SystemSteadyClock>();
  auto shell = std::make_unique<LinuxShell>();
  registerHelpViewer(*shell, services.config.folders.assets);
  services.shell = std::move(shell);
  MusicSetup music;
  music.folders = services.config.folders;
  music.holdLoading = true;  // until the first window is on screen
  services.music = std::make_unique<FluidSynthMusic>(std::move(music));
  services.speech = std::make_unique<SpeechHandOff>(std::make_unique<QtClipboard>());
  services.dialogs = std::make_unique<QtDialogs>();
  services.windowControl = std::make_unique<WindowControlOnFirstUse>();
  services.tasks = std::make_unique<ProcessTaskLauncher>();
  services.settings = std::make_unique<ProgramSettings>();
  services.screenReaders = std::make_unique<AtSpiScreenReaderWatch>();
  services.toolFolders = installedToolFolders();
  services.endProgram = [](int status) {
    // All windows go at once, without their own close questions.
    QApplication::exit(status);
  };
  services.scanRoots = [scanRoot = options.scanRoot] { return programScanRoots(scanRoot); };
  return services;
}

bool displayAvailable() {
  return hasEnv("DISPLAY") || hasEnv("WAYLAND_DISPLAY") || hasEnv("QT_QPA_PLATFORM");
}

void showStartRefusal(int& argc, char** argv, const std::string& message) {
  preferX11();
  std::optional<QApplication> app;
  if (!QApplication::instance()) app.emplace(argc, argv);
  QMessageBox::critical(nullptr, "Omni ZAX", QString::fromStdString(message));
}

int runDesktop(int& argc, char** argv, const Options& options, EngineConfig config,
               const std::function<void(DesktopSession&)>& beforeStart) {
  startupMark("desktop start");
  FontPreload fonts;  // while the program connects to the display
  preferX11();
  QApplication app(argc, argv);
  startupMark("QApplication made");
  const FontPreload::Listing fontList = fonts.listInstalledFonts();
  QApplication::setApplicationName("Omni ZAX");
  QApplication::setWindowIcon(programIcon());
  startupMark("program icon set");
  QApplication::setQuitOnLastWindowClosed(false);

  const auto runtime = SingleInstance::runtimeFolder("omnizax");
  SingleInstanceLock lock;
  if (runtime) {
    lock = SingleInstance::acquire(*runtime, "omnizax.lock");
    if (!lock.held()) {
      QMessageBox::information(nullptr, "Omni ZAX", "Omni ZAX is already running.");
      askRunningCopyForward();
      return kExitAlreadyRunning;
    }
  }

  startupMark("single copy checked");

  // Another start asks over the session bus for the window in front. The
  // bus is reached once the first window is on screen, not before.
  FrontWindow front;
  RunningCopyService runningCopy(front);
  afterFirstPaint(nullptr, runningCopy, [&runningCopy] { runningCopy.registerOnBus(); });

  DesktopSession session(makeDesktopServices(options, std::move(config)));
  startupMark("session made");
  if (beforeStart) beforeStart(session);
  session.start();
  startupMark("start-up done");
  return QApplication::exec();
}

}  // namespace zax
