// How quickly the speech program starts speaking a text that another
// process put on the clipboard, and what it costs while it waits.
//
//   speech_latency CLIPTALK [TEXTS [OTHER_CLIPTALK...]]   (on an X display:
//                                                          bench_speech.sh)
//
// With other speech programs (an older build, say) each is measured in
// turns with the first, in the same run.
//
// The speech program notes on the steady clock, which all processes share,
// when each clipboard text arrived and when its first sample came out of
// the synthesizer; this program notes when it put the text there.

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long long nowNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
      .count();
}

// The moments noted under `what` in the timing log, in order.
std::vector<long long> moments(const QString& log, const std::string& what) {
  std::ifstream in(log.toStdString());
  std::vector<long long> found;
  std::string name;
  long long when = 0;
  while (in >> name >> when) {
    if (name == what) found.push_back(when);
  }
  return found;
}

void pause(std::chrono::milliseconds time) {
  const auto until = Clock::now() + time;
  while (Clock::now() < until) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const auto n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// CPU time of a process in clock ticks, and its resident memory in kB.
long long cpuTicks(qint64 pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> fields;
  std::size_t at = text.rfind(')') + 2;
  while (at < text.size()) {
    const auto end = text.find(' ', at);
    fields.push_back(text.substr(at, end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return fields.size() > 12 ? std::stoll(fields[11]) + std::stoll(fields[12]) : 0;
}

long residentKilobytes(qint64 pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// What one speech program showed: for each way a text comes, the times from
// putting it on the clipboard to its arrival and to its first sample (ms).
struct Latencies {
  std::vector<double> toFirstSample[2];  // after silence, cutting in
  std::vector<double> toArrival[2];
  double idleCpuPercent = 0;
  long residentKilobytes = 0;
};

// Runs `program` and puts `texts` texts on the clipboard each way, adding
// what it measured to `into`; false when a text was not spoken.
bool measure(const QString& program, int texts, bool idle, Latencies& into) {
  QTemporaryDir work;
  const QString log = work.filePath("timing.log");
  QProcess speaker;
  auto environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", work.filePath("config"));
  speaker.setProcessEnvironment(environment);
  // Sound written to files: the first sample is the same, no device needed.
  speaker.start(program, {"--wav-dir", work.filePath("said"), "--timing-log", log});
  if (!speaker.waitForStarted()) return false;
  pause(std::chrono::milliseconds(1500));

  // Each text once after the last has been spoken to its end, as a reply
  // usually comes; then each cutting into the one before, as when the user
  // answers quickly.
  const QString said = work.filePath("said");
  int number = 0;
  for (const int cutIn : {0, 1}) {
    for (int i = 0; i < texts; ++i) {
      ++number;
      const std::size_t before = moments(log, "first-sample").size();
      const long long put = nowNanoseconds();
      QGuiApplication::clipboard()->setText(
          QString("Reply number %1: I like talking to you.").arg(number));
      const auto deadline = Clock::now() + std::chrono::seconds(5);
      while (moments(log, "first-sample").size() <= before && Clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
      }
      const auto samples = moments(log, "first-sample");
      const auto arrivals = moments(log, "clipboard");
      if (samples.size() <= before || arrivals.size() <= before) {
        std::fprintf(stderr, "%s: text %d was not spoken\n", qPrintable(program), number);
        return false;
      }
      into.toFirstSample[cutIn].push_back((samples[before] - put) / 1e6);
      into.toArrival[cutIn].push_back((arrivals[before] - put) / 1e6);
      if (cutIn) {
        pause(std::chrono::milliseconds(300));
      } else {
        const QString finished =
            QString("%1/utterance-%2.wav").arg(said).arg(number, 3, 10, QChar('0'));
        while (!QFile::exists(finished)) pause(std::chrono::milliseconds(20));
        pause(std::chrono::milliseconds(200));
      }
    }
  }

  if (idle) {
    // Idle: nothing on the clipboard changes for ten seconds.
    pause(std::chrono::seconds(4));
    const qint64 pid = speaker.processId();
    const long long ticksBefore = cpuTicks(pid);
    const auto idleStart = Clock::now();
    pause(std::chrono::seconds(10));
    const double seconds = std::chrono::duration<double>(Clock::now() - idleStart).count();
    const double cpu = (cpuTicks(pid) - ticksBefore) / static_cast<double>(sysconf(_SC_CLK_TCK));
    into.idleCpuPercent = 100 * cpu / seconds;
    into.residentKilobytes = residentKilobytes(pid);
  }
  speaker.terminate();
  speaker.waitForFinished(3000);
  return true;
}

void printSpread(const char* what, const std::vector<double>& values) {
  std::printf("  %s, median: %.2f ms (min %.2f, max %.2f)\n", what, median(values),
              *std::min_element(values.begin(), values.end()),
              *std::max_element(values.begin(), values.end()));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: speech_latency CLIPTALK [TEXTS [OTHER_CLIPTALK...]]\n");
    return 2;
  }
  const int texts = argc > 2 ? std::atoi(argv[2]) : 20;
  QStringList programs{argv[1]};
  for (int i = 3; i < argc; ++i) programs << argv[i];
  // Several programs are compared in turns, half of the texts at a time,
  // so that whatever else the machine does meets each alike.
  std::vector<Latencies> measured(programs.size());
  const int rounds = programs.size() > 1 ? 2 : 1;
  for (int round = 0; round < rounds; ++round) {
    for (int p = 0; p < programs.size(); ++p) {
      const bool last = round == rounds - 1;
      if (!measure(programs[p], texts / rounds, last, measured[p])) return 1;
    }
  }
  for (int p = 0; p < programs.size(); ++p) {
    const Latencies& m = measured[p];
    if (programs.size() > 1) std::printf("%s\n", qPrintable(programs[p]));
    for (const int cutIn : {0, 1}) {
      std::printf("%s, %zu texts\n", cutIn ? "cutting into the text before" : "after silence",
                  m.toFirstSample[cutIn].size());
      printSpread("clipboard to first synthesized sample", m.toFirstSample[cutIn]);
      std::printf("  of which the clipboard hand-over, median: %.2f ms\n",
                  median(m.toArrival[cutIn]));
    }
    std::printf("idle CPU: %.3f %% of one core over 10 s\n", m.idleCpuPercent);
    std::printf("resident memory: %.1f MB\n", m.residentKilobytes / 1024.0);
  }
  return 0;
}
