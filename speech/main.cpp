// Clip&Talk 2.0: speaks every text put on the clipboard or handed to it on
// the session bus, with libespeak-ng.

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>

#include "ClipTalkOptions.h"
#include "ClipTalkSettings.h"
#include "ClipTalkWindow.h"
#include "Dictionary.h"
#include "DictionaryEditor.h"
#include "ShowAsAsked.h"
#include "SpeechFiles.h"
#include "SpeechSignals.h"
#include "SynthesisChild.h"
#include "WavFileSink.h"
#include "base/SingleInstance.h"

namespace cliptalk {
namespace {

namespace fs = std::filesystem;

// Moments on the steady clock, which every process of the machine shares:
// a benchmark compares them with when it put a text on the clipboard.
class TimingLog {
 public:
  explicit TimingLog(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {}
  ~TimingLog() {
    if (file_) std::fclose(file_);
  }
  TimingLog(const TimingLog&) = delete;
  TimingLog& operator=(const TimingLog&) = delete;

  void note(const char* what) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::lock_guard lock(mutex_);
    if (!file_) return;
    std::fprintf(file_, "%s %lld\n", what,
                 static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fflush(file_);
  }

 private:
  std::mutex mutex_;
  std::FILE* file_;
};

int writeEntries(const std::string& folder) {
  const fs::path target = folder.empty() ? userApplicationsFolder() : fs::path(folder);
  const auto error = writeDesktopEntries(fs::absolute(target), fs::read_symlink("/proc/self/exe"));
  if (error) {
    std::cerr << "cliptalk: " << *error << '\n';
    return 1;
  }
  return 0;
}

int runEditor() {
  DictionaryEditor editor(dictionaryFile());
  editor.show();
  return QApplication::exec();
}

int runSpeaker(const ClipTalkOptions& options) {
  // One speaker a desktop session: a second would talk over the first.
  zax::SingleInstanceLock lock;
  if (const auto runtime = zax::SingleInstance::runtimeFolder("cliptalk")) {
    lock = zax::SingleInstance::acquire(*runtime, "cliptalk.lock");
    if (!lock.held()) return 0;
  }

  std::unique_ptr<TimingLog> timing;
  if (options.timingLog) timing = std::make_unique<TimingLog>(*options.timingLog);
  std::unique_ptr<SoundSink> sink;
  if (options.wavFolder) {
    sink = std::make_unique<WavFileSink>(*options.wavFolder);
  } else {
    sink = makeDeviceSink();
  }
  // The dictionary is read and applied on the speaking thread, so neither a
  // large dictionary nor a long text holds up the window. What the listener
  // hears is told on the session bus.
  WatchedDictionary dictionary(dictionaryFile());
  SpeechSignals busSignals;
  SpeechEngine engine(
      std::move(sink),
      [&timing] {
        if (timing) timing->note("first-sample");
      },
      [&dictionary](std::string_view text) { return dictionary.current().apply(text); },
      [&busSignals, &timing](const SoundEvent& event) {
        if (timing && event.kind == SoundEvent::Kind::started) timing->note("sound-started");
        if (timing && event.kind == SoundEvent::Kind::ended) timing->note("sound-ended");
        busSignals.announce(event);
      },
      // The voice is made in a process of its own, this program run again:
      // a text that crashes the library costs that text alone.
      std::make_unique<ChildSynthesis>("/proc/self/exe"));
  zax::KeptSettings settings(clipTalkSettingsFile());
  ClipTalkWindow window(engine, settings);
  // A text handed over the bus is spoken as one put on the clipboard.
  QObject::connect(&busSignals, &SpeechSignals::textHanded, &window, &ClipTalkWindow::speak);
  DictionaryEditor* editor = nullptr;
  QObject::connect(&window, &ClipTalkWindow::clipboardTextArrived, [&timing] {
    if (timing) timing->note("clipboard");
  });
  QObject::connect(&window, &ClipTalkWindow::dictionaryEditorWanted, [&] {
    if (!editor) editor = new DictionaryEditor(dictionaryFile(), &window);
    editor->reload();
    editor->show();
    editor->raise();
    editor->activateWindow();
  });
  // Closing the speaker, or a program's Quit, ends the program, the editor's
  // window with it: the editor saves every change as it is made.
  QApplication::setQuitOnLastWindowClosed(false);
  QObject::connect(&busSignals, &SpeechSignals::quitAsked, &window, &QWidget::close);
  QObject::connect(&window, &ClipTalkWindow::closed, qApp, [&busSignals] {
    busSignals.leave();
    QCoreApplication::quit();
  });
  // Out of sight it can still be closed, when it is on the bus (Quit).
  showAsAsked(window, busSignals.onBus());
  return QApplication::exec();
}

}  // namespace
}  // namespace cliptalk

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = cliptalk::parseClipTalkOptions(args);
  if (auto* error = std::get_if<cliptalk::ClipTalkUsageError>(&parsed)) {
    std::cerr << "cliptalk: " << error->message << '\n' << cliptalk::clipTalkUsage();
    return 2;
  }
  const auto& options = std::get<cliptalk::ClipTalkOptions>(parsed);
  if (options.help) {
    std::cout << cliptalk::clipTalkUsage();
    return 0;
  }
  if (options.version) {
    std::cout << cliptalk::clipTalkVersion();
    return 0;
  }
  if (options.synthesisChild) return cliptalk::runSynthesisChild();
  if (options.desktopEntries) return cliptalk::writeEntries(*options.desktopEntries);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Clip&Talk");
  return options.dictionaryOnly ? cliptalk::runEditor() : cliptalk::runSpeaker(options);
}
