// Our help and its viewer, opened through the shell as the windows open it.

#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>
#include <fstream>
#include <regex>
#include <set>

#include "app/Help.h"
#include "app/Options.h"
#include "platform/LinuxShell.h"
#include "support/RecordingMusic.h"
#include "support/TempFolder.h"
#include "ui/HelpViewer.h"

namespace zax {

class HelpViewerTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    folders_.working = working_.path();
    folders_.assets = {OMNIZAX_SOURCE_DIR "/assets"};
    registerHelpViewer(shell_);
  }

  void helpPlaysItsTuneAndShowsOurHelpInTheViewer() {
    test::RecordingMusic music;
    openHelp(music, shell_, folders_);
    QCOMPARE(music.calls, std::vector<std::string>{"play zax3.mid"});
    HelpViewer& viewer = helpViewer();
    QVERIFY(viewer.isVisible());
    QCOMPARE(viewer.windowTitle(), QString("Omni ZAX Help"));
    auto* text = viewer.findChild<QTextBrowser*>("helpText");
    QVERIFY(text->toPlainText().contains("Getting started"));
    QVERIFY(text->source().path().endsWith("OMNIZAX.HLP"));
  }

  void openingAgainRestartsTheTuneAndShowsTheSameViewerAtTheStart() {
    test::RecordingMusic music;
    openHelp(music, shell_, folders_);
    HelpViewer* first = &helpViewer();
    auto* text = first->findChild<QTextBrowser*>("helpText");
    text->setSource(QUrl("#music"));
    QVERIFY(first->findChild<QToolButton*>("backButton")->isEnabled());
    first->close();
    openHelp(music, shell_, folders_);
    QCOMPARE(music.calls, (std::vector<std::string>{"play zax3.mid", "play zax3.mid"}));
    QCOMPARE(&helpViewer(), first);
    QVERIFY(first->isVisible());
    QVERIFY(!first->findChild<QToolButton*>("backButton")->isEnabled());
  }

  // Esc and Ctrl+W close it, wherever the focus is in it.
  void escAndCtrlWCloseIt() {
    test::RecordingMusic music;
    const QKeyCombination keys[] = {QKeyCombination(Qt::Key_Escape),
                                    QKeyCombination(Qt::CTRL | Qt::Key_W)};
    for (const QKeyCombination key : keys) {
      openHelp(music, shell_, folders_);
      HelpViewer& viewer = helpViewer();
      QVERIFY(QTest::qWaitForWindowActive(&viewer));
      auto* text = viewer.findChild<QTextBrowser*>("helpText");
      text->setFocus();
      QTest::keyClick(text, key.key(), key.keyboardModifiers());
      QVERIFY2(!viewer.isVisible(), qPrintable(QKeySequence(key).toString()));
    }
  }

  void linksLeadToTheirTopicsAndBackReturns() {
    test::RecordingMusic music;
    openHelp(music, shell_, folders_);
    auto* text = helpViewer().findChild<QTextBrowser*>("helpText");
    text->setSource(QUrl("#speech"));
    QCOMPARE(text->source().fragment(), QString("speech"));
    helpViewer().findChild<QToolButton*>("backButton")->click();
    QCOMPARE(text->source().fragment(), QString());
    helpViewer().findChild<QToolButton*>("forwardButton")->click();
    QCOMPARE(text->source().fragment(), QString("speech"));
    helpViewer().findChild<QToolButton*>("contentsButton")->click();
    QCOMPARE(text->source().fragment(), QString());
  }

  // A copy in the working folder, in any case, comes before the installed one.
  void theWorkingFolderCopyComesFirst() {
    working_.write("omnizax.hlp", "<html><body><h1>Our own notes</h1></body></html>");
    test::RecordingMusic music;
    openHelp(music, shell_, folders_);
    auto* text = helpViewer().findChild<QTextBrowser*>("helpText");
    QVERIFY(text->toPlainText().contains("Our own notes"));
    std::filesystem::remove(working_ / "omnizax.hlp");
  }

  // Every topic the help promises is there, every link finds its anchor,
  // and every command-line option of the program is explained.
  void theHelpCoversItsTopicsLinksAndOptions() {
    std::ifstream in(OMNIZAX_SOURCE_DIR "/assets/OMNIZAX.HLP");
    const std::string help((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* topic :
         {"Getting started", "Talking to ZAX", "moods", "Teaching", "knowledge editor", "Persons",
          "Starting programs", "program list", "Face settings", "Speech", "Music", "console",
          "command-line options", "data files"}) {
      QVERIFY2(help.find(topic) != std::string::npos, topic);
    }
    std::set<std::string> anchors;
    const std::regex anchor(R"re(<a name="([^"]+)")re"), reference(R"re(<a href="#([^"]+)")re");
    for (std::sregex_iterator it(help.begin(), help.end(), anchor), end; it != end; ++it) {
      anchors.insert((*it)[1]);
    }
    for (std::sregex_iterator it(help.begin(), help.end(), reference), end; it != end; ++it) {
      QVERIFY2(anchors.count((*it)[1]) == 1, (*it)[1].str().c_str());
    }
    const std::string usage = usageText();
    const std::regex option(R"(--[a-z-]+)");
    for (std::sregex_iterator it(usage.begin(), usage.end(), option), end; it != end; ++it) {
      QVERIFY2(help.find("<code>" + it->str()) != std::string::npos, it->str().c_str());
    }
  }

 private:
  test::TempFolder working_;
  DataFolders folders_;
  LinuxShell shell_;
};

}  // namespace zax

QTEST_MAIN(zax::HelpViewerTest)
#include "HelpViewer_qtest.moc"
