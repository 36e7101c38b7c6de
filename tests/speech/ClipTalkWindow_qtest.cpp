// The speech program's window on the offscreen platform, speaking into WAV
// files whose texts show what was said.

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>
#include <filesystem>

#include "ClipTalkWindow.h"
#include "Dictionary.h"
#include "WavFileSink.h"
#include "support/TempFolder.h"

namespace cliptalk {

namespace fs = std::filesystem;

// Checks the window from its input to what is finally spoken. Qt Test runs init() before and
// cleanup() after each test, so every test gets its own folder, dictionary, settings, engine and
// window. A text reaches the window through the clipboard or speak(), passes through the
// dictionary inside the engine, and ends as a numbered text file under "said". The tests read
// those files back through said() or spokenFiles(), and compare them with what the window shows.
class ClipTalkWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    folder_ = std::make_unique<zax::test::TempFolder>();
    Dictionary dictionary;
    dictionary.set("ZAX", "zacks");
    // A result that tests true means the save failed, hence the negation.
    QVERIFY(!saveDictionary(*folder_ / "dictionary.txt", dictionary));
    dictionary_ = std::make_unique<WatchedDictionary>(*folder_ / "dictionary.txt");
    // The engine's callback reads dictionary_ at each call, so the dictionary has to outlive the
    // engine.
    engine_ = std::make_unique<SpeechEngine>(
        std::make_unique<WavFileSink>(*folder_ / "said"), nullptr,
        [this](std::string_view text) { return dictionary_->current().apply(text); });
    settings_ = std::make_unique<zax::KeptSettings>(
        QString::fromStdString((*folder_ / "cliptalk.conf").string()));
    window_ = std::make_unique<ClipTalkWindow>(*engine_, *settings_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() {
    // Users go before what they use: the window holds the engine and settings, and the engine's
    // callback reaches into the dictionary. Leaving this to the member order would destroy
    // dictionary_ before engine_.
    window_.reset();
    settings_.reset();
    engine_.reset();
    dictionary_.reset();
    folder_.reset();
  }

  void aClipboardTextIsShownAndSpokenThroughTheDictionary() {
    QCOMPARE(window_->windowTitle(), QString("Clip&Talk 2.0"));
    QGuiApplication::clipboard()->setText("hello, zax");
    // The label keeps the text as copied; only the spoken text has the dictionary's replacement.
    QCOMPARE(window_->findChild<QLabel*>("lastText")->text(), QString("hello, zax"));
    QCOMPARE(said(1), std::string("hello, zacks"));
    QGuiApplication::clipboard()->setText("   ");  // nothing to say
    QVERIFY(window_->findChild<QPushButton*>("replayButton")->isEnabled());
    window_->findChild<QPushButton*>("replayButton")->click();
    QCOMPARE(said(2), std::string("hello, zacks"));
    // Without this wait, the check could pass merely because a third utterance had not been
    // written yet.
    engine_->waitUntilQuiet();
    QVERIFY(!fs::exists(*folder_ / "said/utterance-003.txt"));
  }

  // A text of megabytes: the window shows its beginning at once and stays
  // free for the next text, which cuts it off and is spoken promptly.
  void aLongTextShowsItsBeginningAndTheNextTextIsSpokenPromptly() {
    QString large;
    while (large.size() < 10 * 1024 * 1024) large += "Zax talks on and on. ";
    QElapsedTimer timer;
    timer.start();
    window_->speak(large);
    QCOMPARE(window_->findChild<QLabel*>("lastText")->text(),
             large.left(kShownCharacters) + QChar(0x2026));
    QTest::qWait(300);  // the window shows it meanwhile
    window_->speak("short, zax");
    // Searched by text rather than by number, so it does not matter how many files the long text
    // has produced.
    QVERIFY(QTest::qWaitFor([&] { return spokenFiles().contains("short, zacks"); }, 5000));
    // The time includes the 300 ms wait above. A text spoken after 3 s would pass the 5 s wait but
    // fail here, with its time in the message.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString("after %1 ms").arg(timer.elapsed())));
    QCOMPARE(window_->findChild<QLabel*>("lastText")->text(), QString("short, zax"));
  }

  void theSlidersSetTheVoice() {
    window_->findChild<QSlider*>("rateSlider")->setValue(300);
    window_->findChild<QSlider*>("volumeSlider")->setValue(50);
    QCOMPARE(window_->voice().wordsPerMinute, 300);
    QCOMPARE(window_->voice().volume, 50);
  }

  // The window opens with the focus on no button, and Enter presses only
  // the button the user moved to: the dictionary editor is the user's choice.
  void enterPressesOnlyTheFocusedButton() {
    QCOMPARE(window_->focusWidget(), window_->findChild<QWidget*>("rateSlider"));
    QGuiApplication::clipboard()->setText("first words");
    QCOMPARE(said(1), std::string("first words"));
    const Voice before = window_->voice();
    struct Row {
      const char* focused;
      int editorsOpened;
      bool replayed;
    };
    // The replay row must stay last: once utterance-002.txt exists it remains, and a later row
    // expecting no replay would fail.
    for (const Row& row : {Row{"rateSlider", 0, false}, Row{"volumeSlider", 0, false},
                           Row{"dictionaryButton", 1, false}, Row{"replayButton", 0, true}}) {
      auto* control = window_->findChild<QWidget*>(row.focused);
      control->setFocus();
      QSignalSpy editor(window_.get(), &ClipTalkWindow::dictionaryEditorWanted);
      QTest::keyClick(control, Qt::Key_Return);
      QVERIFY2(editor.count() == row.editorsOpened, row.focused);
      engine_->waitUntilQuiet();
      QVERIFY2(fs::exists(*folder_ / "said/utterance-002.txt") == row.replayed, row.focused);
    }
    QVERIFY(window_->isVisible());
    QCOMPARE(window_->voice().wordsPerMinute, before.wordsPerMinute);
  }

  void altF4ClosesTheWindowWhereverTheFocusIs() {
    QSignalSpy closed(window_.get(), &ClipTalkWindow::closed);
    window_->findChild<QSlider*>("volumeSlider")->setFocus();
    // The key goes straight to the slider, so the program's own handling must close the window,
    // not a window manager.
    QTest::keyClick(window_->findChild<QSlider*>("volumeSlider"), Qt::Key_F4, Qt::AltModifier);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!window_->isVisible());
  }

 private:
  // The text of utterance `number`, once its file is there.
  std::string said(int number) {
    // The number is padded to three digits: 1 gives utterance-001.txt.
    const auto file = *folder_ / "said" /
                      QString("utterance-%1.txt").arg(number, 3, 10, QChar('0')).toStdString();
    // On a timeout the caller's comparison fails and shows this placeholder.
    if (!QTest::qWaitFor([&] { return fs::exists(file); }, 5000)) return "(nothing)";
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The texts of the utterances begun so far.
  QStringList spokenFiles() const {
    QStringList texts;
    for (const auto& file : fs::directory_iterator(*folder_ / "said")) {
      // The size limit keeps a text of megabytes from being read again at each poll.
      if (file.path().extension() != ".txt" || file.file_size() > 1000) continue;
      std::ifstream in(file.path());
      texts << QString::fromStdString(
          {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    }
    return texts;
  }

  std::unique_ptr<zax::test::TempFolder> folder_;
  std::unique_ptr<SpeechEngine> engine_;
  std::unique_ptr<WatchedDictionary> dictionary_;
  std::unique_ptr<zax::KeptSettings> settings_;
  std::unique_ptr<ClipTalkWindow> window_;
};

}  // namespace cliptalk

QTEST_MAIN(cliptalk::ClipTalkWindowTest)
#include "ClipTalkWindow_qtest.moc"
