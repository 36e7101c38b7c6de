// The speech program as Omni ZAX meets it: another process puts texts on
// the clipboard, and it speaks them (here into WAV files); the exit keys
// close it. Run under tests/x11/with-desktop.sh, with and without a window
// manager.

#include <gtest/gtest.h>  // before Xlib, whose macros it would trip over

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Dictionary.h"
#include "platform/XdoWindowControl.h"
#include "speechclient/SpeechProgram.h"
#include "support/DesktopWait.h"  // last: Xlib's macros
#include "support/TempFolder.h"
#include "support/WavFile.h"

namespace cliptalk {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using zax::test::readWav;

// The event loop serves the clipboard to the speech program while we wait.
template <typename Condition>
bool waitFor(Condition done, std::chrono::milliseconds limit = 10s) {
  return zax::test::waitWithEvents(done, limit);
}

bool windowShown(Display* display, const std::string& title) {
  return zax::test::windowShown(display, DefaultRootWindow(display), title);
}

bool haveWindowManager(Display* display) {
  return XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True) != None && [&] {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display),
                       XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
                       AnyPropertyType, &type, &format, &count, &after, &data);
    if (data) XFree(data);
    return count > 0;
  }();
}

constexpr const char* kSentence = "The quick brown fox jumps over the lazy dog.";
constexpr const char* kLongText =
    "This is a long text that goes on and on, so that there is plenty of time to cut it off "
    "before it ends, since a new text must always be heard at once and never wait for the "
    "old one, however long that one may be.";

class SpeechProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    display_ = XOpenDisplay(nullptr);
    ASSERT_NE(display_, nullptr);
    if (dictionary_) {
      ASSERT_FALSE(saveDictionary(folder_ / "config/cliptalk/dictionary.txt", *dictionary_));
    }
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((folder_ / "config").string()));
    program_.setProcessEnvironment(environment);
    program_.start(CLIPTALK_BINARY, {"--wav-dir", QString::fromStdString(said_.string())});
    ASSERT_TRUE(program_.waitForStarted());
    ASSERT_TRUE(waitFor([&] { return windowShown(display_, "Clip&Talk 2.0"); }))
        << "its window did not appear";
  }

  void TearDown() override {
    if (program_.state() != QProcess::NotRunning) {
      program_.terminate();
      program_.waitForFinished(3000);
    }
    if (display_) XCloseDisplay(display_);
  }

  void putOnClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

  fs::path wav(int number) const {
    char name[32];
    std::snprintf(name, sizeof name, "utterance-%03d.wav", number);
    return said_ / name;
  }

  // The text file of utterance `number`, there from its beginning.
  fs::path begun(int number) const { return fs::path(wav(number)).replace_extension(".txt"); }

  // Waits for utterance `number` to be over; its WAV file then.
  zax::test::WavSound heard(int number) {
    waitFor([&] { return fs::exists(wav(number)); }, 20s);
    return readWav(wav(number));
  }

  std::string text(int number) {
    std::ifstream in(fs::path(wav(number)).replace_extension(".txt"));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  bool bare() const { return !haveWindowManager(display_); }

  std::optional<Dictionary> dictionary_;
  zax::test::TempFolder folder_;
  fs::path said_ = folder_ / "said";
  Display* display_ = nullptr;
  QProcess program_;
};

TEST_F(SpeechProgramTest, AClipboardTextIsSpokenAboutAsLongAsItsWords) {
  if (bare()) GTEST_SKIP() << "checked with a window manager";
  putOnClipboard(kSentence);
  const auto sound = heard(1);
  ASSERT_TRUE(sound.valid);
  EXPECT_EQ(text(1), kSentence);
  // Nine words at 175 words a minute: about three seconds.
  EXPECT_GT(sound.seconds(), 2.0);
  EXPECT_LT(sound.seconds(), 5.0);
  EXPECT_GT(sound.rmsDecibels(), -30) << "not silent";
  // The persona may say the same words twice; each time they are spoken.
  putOnClipboard(kSentence);
  EXPECT_TRUE(heard(2).valid);
}

TEST_F(SpeechProgramTest, ASecondTextInterruptsTheFirst) {
  if (bare()) GTEST_SKIP() << "checked with a window manager";
  putOnClipboard(kLongText);
  waitFor([] { return false; }, 1000ms);
  putOnClipboard(kSentence);
  const auto second = heard(2);
  const auto first = heard(1);
  ASSERT_TRUE(first.valid);
  ASSERT_TRUE(second.valid);
  EXPECT_LT(first.seconds(), 2.0) << "the long text takes about fifteen seconds";
  EXPECT_GT(second.seconds(), 2.0);
  EXPECT_EQ(text(2), kSentence);
}

// Megabytes copied by the user: the speech starts at once, the window shows
// the beginning, and the next text cuts in as promptly as ever.
TEST_F(SpeechProgramTest, AVeryLongTextIsCutOffPromptlyByTheNextOne) {
  if (bare()) GTEST_SKIP() << "checked with a window manager";
  QString large;
  while (large.size() < 10 * 1024 * 1024) large += "Many words go on and on here. ";
  putOnClipboard(large);
  ASSERT_TRUE(waitFor([&] { return fs::exists(begun(1)); })) << "the long text was not spoken";
  EXPECT_EQ(fs::file_size(begun(1)), static_cast<std::uintmax_t>(large.size()));
  waitFor([] { return false; }, 500ms);

  const auto putShort = std::chrono::steady_clock::now();
  putOnClipboard(kSentence);
  ASSERT_TRUE(waitFor([&] { return fs::exists(begun(2)); }, 30s)) << "the next text was not spoken";
  EXPECT_LT(std::chrono::steady_clock::now() - putShort, 3s) << "the window was held up";
  EXPECT_EQ(text(2), kSentence);
  const auto cut = heard(1);
  ASSERT_TRUE(cut.valid);
  EXPECT_LT(cut.seconds(), 3.0);
  EXPECT_GT(heard(2).seconds(), 2.0);
}

class SpeechProgramWithDictionaryTest : public SpeechProgramTest {
 protected:
  void SetUp() override {
    Dictionary entries;
    entries.set("ZAX", "zachariah maximilian the third");
    dictionary_ = entries;
    SpeechProgramTest::SetUp();
  }
};

TEST_F(SpeechProgramWithDictionaryTest, TheDictionaryChangesWhatIsSaid) {
  if (bare()) GTEST_SKIP() << "checked with a window manager";
  putOnClipboard("I am Zax.");
  const auto withEntry = heard(1);
  EXPECT_EQ(text(1), "I am zachariah maximilian the third.");
  // The editor removes the entry; the next text is said plainly.
  ASSERT_FALSE(saveDictionary(folder_ / "config/cliptalk/dictionary.txt", Dictionary()));
  putOnClipboard("I am Zax!");
  const auto plain = heard(2);
  EXPECT_EQ(text(2), "I am Zax!");
  EXPECT_GT(withEntry.seconds(), plain.seconds() + 0.5);
}

// The exit of Omni ZAX: activate the window, then the freeware notice
// (there is none), then Enter and Alt+F4 to the window in front.
TEST_F(SpeechProgramTest, TheExitKeysCloseIt) {
  zax::XdoWindowControl control;
  const auto window = control.activateTitle("Clip&Talk 2.0");
  ASSERT_TRUE(window);
  EXPECT_FALSE(control.activateTitle("FREEWARE VERSION"));
  ASSERT_TRUE(control.sendKeys(*window, "~"));
  EXPECT_FALSE(program_.waitForFinished(500)) << "Enter must not close it";
  EXPECT_FALSE(fs::exists(said_ / "utterance-001.txt")) << "nor make it speak";
  ASSERT_TRUE(control.sendKeys(*window, "%({F4})"));
  EXPECT_TRUE(program_.waitForFinished(5000)) << "Alt+F4 closed it";
  EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program_.exitCode(), 0);
}

// How many windows titled `title` are mapped anywhere below `under`.
int windowsShown(Display* display, Window under, const std::string& title) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, under, &root, &parent, &children, &count)) return 0;
  int shown = 0;
  for (unsigned int i = 0; i < count; ++i) {
    char* name = nullptr;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) &&
        attributes.map_state == IsViewable && XFetchName(display, children[i], &name) && name &&
        title == name) {
      ++shown;
    }
    if (name) XFree(name);
    shown += windowsShown(display, children[i], title);
  }
  if (children) XFree(children);
  return shown;
}

// Omni ZAX's Exit beside look-alikes: other programs' windows with the
// speech program's titles, which Enter (their default button) would close.
class SpeechProgramExitTest : public SpeechProgramTest {
 protected:
  void exitBesideLookAlikes(zax::TaskId started) {
    QProcess lookAlikes[2];
    const char* titles[] = {"FREEWARE VERSION", "Clip&Talk 2.0"};
    for (int i = 0; i < 2; ++i) {
      lookAlikes[i].start("xmessage", {"-title", titles[i], "-default", "okay", "Look-alike"});
      ASSERT_TRUE(lookAlikes[i].waitForStarted()) << "xmessage is needed (x11-utils)";
    }
    ASSERT_TRUE(waitFor([&] {
      return windowsShown(display_, DefaultRootWindow(display_), "FREEWARE VERSION") == 1 &&
             windowsShown(display_, DefaultRootWindow(display_), "Clip&Talk 2.0") == 2;
    })) << "the look-alikes did not appear";

    zax::XdoWindowControl control;
    const auto window = zax::bringSpeechProgramForward(control, started);
    ASSERT_TRUE(window) << "the speech program's window was not found";
    zax::closeSpeechProgram(control, window);
    EXPECT_TRUE(program_.waitForFinished(5000)) << "the speech program was not closed";
    for (QProcess& lookAlike : lookAlikes) {
      EXPECT_FALSE(lookAlike.waitForFinished(500))
          << lookAlike.arguments().at(1).toStdString() << ": a look-alike got the keys";
      lookAlike.kill();
      lookAlike.waitForFinished(3000);
    }
  }
};

TEST_F(SpeechProgramExitTest, ExitClosesTheOneStartedAndLeavesLookAlikesAlone) {
  exitBesideLookAlikes(static_cast<zax::TaskId>(program_.processId()));
}

// One the user started from the menu is known by its window class.
TEST_F(SpeechProgramExitTest, ExitClosesOneStartedElsewhereByItsWindowClass) {
  exitBesideLookAlikes(0);
}

// Started minimised without the focus, as Omni ZAX starts it, on a desktop
// without a session bus: the window is out of the way (minimised, where a
// window manager minimises) yet there for Exit's keys, which close it.
TEST(SpeechProgramStartedMinimised, WithoutABusExitsKeysStillCloseIt) {
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  zax::test::TempFolder folder;
  auto environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", QString::fromStdString((folder / "config").string()));
  environment.insert("ZAX_WINDOW_STYLE", "minimised-no-focus");
  environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/omnizax-no-bus");
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(CLIPTALK_BINARY, {"--wav-dir", QString::fromStdString((folder / "said").string())});
  ASSERT_TRUE(program.waitForStarted());
  zax::XdoWindowControl control;
  const zax::WindowOwner owner{static_cast<zax::TaskId>(program.processId()), ""};
  // Past the moment in which it would have been taken out of sight.
  waitFor([] { return false; }, 1500ms);
  ASSERT_EQ(program.state(), QProcess::Running);
  const bool managed = haveWindowManager(display);
  EXPECT_EQ(windowShown(display, "Clip&Talk 2.0"), !managed)
      << "minimised where a window manager minimises, shown where none does";
  const auto window = zax::bringSpeechProgramForward(control, owner.process);
  ASSERT_TRUE(window) << "Exit cannot bring it forward";
  zax::closeSpeechProgram(control, window);
  EXPECT_TRUE(program.waitForFinished(5000)) << "Exit's keys did not close it";
  XCloseDisplay(display);
}

}  // namespace
}  // namespace cliptalk

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
