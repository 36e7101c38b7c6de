// The speech program given a very large clipboard text: how soon it starts
// speaking it, how soon a short text put on the clipboard a second later
// begins to be spoken (which the window must be free to notice), and the
// program's peak memory.
//
//   speech_large_text CLIPTALK [MEGABYTES]    (on an X display: bench_speech.sh)

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Waits while still running the event loop. On X11 a clipboard text stays with the process that
// set it and is handed over on request, so a plain sleep here would leave the speech program
// waiting for its text. The 1 ms sleep keeps the loop from spinning when no events are pending.
void pause(std::chrono::milliseconds time) {
  const auto until = Clock::now() + time;
  while (Clock::now() < until) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Whether an utterance text file in `folder` holds exactly `text`.
bool spoken(const QString& folder, const QString& text) {
  for (const QString& name : QDir(folder).entryList({"utterance-*.txt"}, QDir::Files)) {
    QFile file(QDir(folder).filePath(name));
    // Comparing sizes first avoids reading a file of many megabytes on each poll; a file still
    // being written fails one of the two tests and is looked at again next time.
    if (file.size() == text.toUtf8().size() && file.open(QIODevice::ReadOnly) &&
        file.readAll() == text.toUtf8()) {
      return true;
    }
  }
  return false;
}

// `field` includes its colon, as in "VmRSS:". std::stol skips the blanks after it and stops before
// the "kB". Gives 0 when the process has gone or has no such line.
long statusKilobytes(qint64 pid, const char* field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  }
  return 0;
}

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before the QGuiApplication is built, which picks its platform then.
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: speech_large_text CLIPTALK [MEGABYTES]\n");
    return 2;
  }
  const int megabytes = argc > 2 ? std::atoi(argv[2]) : 10;
  // Declared before `speaker`, so it is destroyed after it: the folder goes only once the child
  // has ended.
  QTemporaryDir work;
  const QString said = work.filePath("said");
  QProcess speaker;
  auto environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", work.filePath("config"));
  speaker.setProcessEnvironment(environment);
  speaker.start(argv[1], {"--wav-dir", said});
  if (!speaker.waitForStarted()) return 1;
  pause(std::chrono::milliseconds(1500));
  const qint64 pid = speaker.processId();
  const long idleKilobytes = statusKilobytes(pid, "VmRSS:");

  QString large;
  // The sentence has 30 characters, so the text overshoots by at most 29, within the spare 64: 10
  // MB is 10,485,760 characters, and the loop stops at 10,485,780.
  large.reserve(megabytes * 1024 * 1024 + 64);
  while (large.size() < megabytes * 1024 * 1024) large += "Many words go on and on here. ";
  const auto putLarge = Clock::now();
  QGuiApplication::clipboard()->setText(large);
  const QString firstFile = QDir(said).filePath("utterance-001.txt");
  // A missing file counts as size 0, so this waits for the whole text to be written, not just for
  // the file to appear.
  while (QFile(firstFile).size() < large.toUtf8().size() &&
         Clock::now() - putLarge < std::chrono::seconds(400)) {
    pause(std::chrono::milliseconds(10));
  }
  const double largeSeconds = secondsSince(putLarge);
  large.clear();
  pause(std::chrono::seconds(1));
  const QString shortText = "A short text after the long one.";
  const auto putShort = Clock::now();
  QGuiApplication::clipboard()->setText(shortText);
  const auto limit = std::chrono::seconds(400);
  while (!spoken(said, shortText) && Clock::now() - putShort < limit) {
    pause(std::chrono::milliseconds(20));
  }
  // The loop above ends on success or at the limit; this tells which, for the report and the exit
  // code.
  const bool shortSpoken = spoken(said, shortText);
  const double shortSeconds = secondsSince(putShort);
  std::printf("%d MB text, then a short text 1 s after its speech began\n", megabytes);
  std::printf("  the large text's speech began %.2f s after it was put on the clipboard\n",
              largeSeconds);
  if (shortSpoken) {
    std::printf("  the short text was spoken %.2f s after it was put on the clipboard\n",
                shortSeconds);
  } else {
    std::printf("  the short text was not spoken within %lld s\n",
                static_cast<long long>(limit.count()));
  }
  // VmHWM is the highest resident size since the process started, so one reading at the end is
  // enough, but it must be taken before the process is terminated.
  std::printf("  resident memory: %.1f MB idle before, peak %.1f MB\n", idleKilobytes / 1024.0,
              statusKilobytes(pid, "VmHWM:") / 1024.0);
  speaker.terminate();
  speaker.waitForFinished(3000);
  return shortSpoken ? 0 : 1;
}
