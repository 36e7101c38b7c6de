// Sound that is really heard: the music player and the speech program play
// through a PulseAudio server whose null sink this test records. Run under
// tests/sound/with-null-sink.sh and tests/x11/with-desktop.sh.

#include <gtest/gtest.h>  // before Xlib, whose macros it would trip over

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "base/AudioOutputs.h"
#include "platform/FluidSynthMusic.h"
#include "support/DesktopWait.h"  // last: Xlib's macros
#include "support/TempFolder.h"

namespace zax {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int kRate = 22050;
// However slowly a busy machine loads the soundfont or the voice, the sound
// comes well within this.
constexpr auto kSoundWait = std::chrono::seconds(60);

// What plays on the null sink, from the moment it is made until stopped.
class Recording {
 public:
  explicit Recording(fs::path file) : file_(std::move(file)) {
    parec_.setStandardOutputFile(QString::fromStdString(file_.string()));
    parec_.start("parec",
                 {"--device=omnizax_null.monitor", "--format=s16le",
                  "--rate=" + QString::number(kRate), "--channels=1", "--latency-msec=20"});
  }
  ~Recording() { stop(); }

  bool started() { return parec_.waitForStarted(); }

  void stop() {
    // Lets stop() be called more than once, as the destructor calls it again.
    if (parec_.state() == QProcess::NotRunning) return;
    parec_.terminate();
    parec_.waitForFinished(3000);
  }

  /// Loudness from `from` seconds on, in decibels below full scale.
  double rmsDecibels(double from = 0) const { return loudness(recorded(), from, 1e9); }

  /// Whether half a second from `from` seconds on, or any later half
  /// second recorded by now, is louder than -35 dB: sound was heard.
  bool heardSince(double from) const {
    const std::string bytes = recorded();
    const double recordedSeconds = static_cast<double>(bytes.size()) / 2 / kRate;
    for (double at = from; at + 0.5 <= recordedSeconds; at += 0.1) {
      if (loudness(bytes, at, at + 0.5) > -35) return true;
    }
    return false;
  }

  double seconds() const {
    std::error_code error;
    return static_cast<double>(fs::file_size(file_, error)) / 2 / kRate;
  }

 private:
  std::string recorded() const {
    std::ifstream in(file_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The loudness of the 16-bit samples in `bytes` from `from` to `to` seconds.
  static double loudness(const std::string& bytes, double from, double to) {
    const std::size_t first = static_cast<std::size_t>(from * kRate) * 2;
    const std::size_t last = std::min(bytes.size(), static_cast<std::size_t>(to * kRate) * 2);
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t i = first; i + 1 < last; i += 2, ++count) {
      const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                    static_cast<unsigned char>(bytes[i + 1]) << 8);
      sum += (sample / 32768.0) * (sample / 32768.0);
    }
    return count ? 10 * std::log10(sum / count + 1e-20) : -200;
  }

  fs::path file_;
  QProcess parec_;
};

class SoundHeardTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(availableAudioOutput(), AudioOutput::pulseAudio) << "run under with-null-sink.sh";
    ASSERT_TRUE(recording.started()) << "parec did not start";
  }

  // Declared before the recording, whose file lies in it, and so destroyed after it, when parec
  // has been told to stop.
  test::TempFolder folder;
  Recording recording{folder / "heard.raw"};
};

TEST_F(SoundHeardTest, TheMenuMusicIsHeard) {
  {
    MusicSetup setup;
    setup.folders.working = folder.path();
    setup.folders.assets = {OMNIZAX_BUILD_ASSETS};
    FluidSynthMusic music(std::move(setup));
    std::this_thread::sleep_for(500ms);
    EXPECT_LT(recording.rmsDecibels(), -60) << "silence before the music";
    const double start = recording.seconds();
    music.playMusic("zax2.mid");
    EXPECT_TRUE(test::waitWithEvents([&] { return recording.heardSince(start); }, kSoundWait));
    music.stopMusic();
  }
}

TEST_F(SoundHeardTest, ASpokenTextIsHeard) {
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  QProcess speaker;
  auto environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", QString::fromStdString((folder / "config").string()));
  speaker.setProcessEnvironment(environment);
  speaker.start(CLIPTALK_BINARY, {});
  ASSERT_TRUE(test::waitWithEvents(
      [&] { return test::windowShown(display, DefaultRootWindow(display), "Clip&Talk 2.0"); },
      kSoundWait));
  test::waitWithEvents([] { return false; }, 500ms);
  EXPECT_LT(recording.rmsDecibels(), -60) << "silence before the text";
  const double start = recording.seconds();
  QGuiApplication::clipboard()->setText("Hello, I am Omni Zax, and I talk.");
  EXPECT_TRUE(test::waitWithEvents([&] { return recording.heardSince(start); }, kSoundWait));
  speaker.terminate();
  speaker.waitForFinished(3000);
  XCloseDisplay(display);
}

}  // namespace
}  // namespace zax

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Must come before the QGuiApplication, which chooses its platform when it is constructed.
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
