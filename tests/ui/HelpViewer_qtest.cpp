// Our help and its viewer, opened through the shell as the windows open it.

#include <QDesktopServices>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>
#include <fstream>
#include <regex>
#include <set>

#include "app/Help.h"
#include "app/Options.h"
#include "platform/LinuxShell.h"
#include "platform/Shell.h"
#include "support/RecordingMusic.h"
#include "support/TempFolder.h"
#include "ui/HelpViewer.h"

namespace zax {

// Stands for the desktop's opener of one kind of address.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened.append(url); }
};

class HelpViewerTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    folders_.working = working_.path();
    folders_.assets = {OMNIZAX_SOURCE_DIR "/assets"};
    registerHelpViewer(shell_, folders_.assets);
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

  // A help file in the data folder (someone sent it, or a program entry
  // names it) is never shown: the installed help is.
  void onlyTheInstalledHelpIsShown() {
    working_.write("omnizax.hlp", "<html><body><h1>Our own notes</h1></body></html>");
    test::RecordingMusic music;
    openHelp(music, shell_, folders_);
    auto* text = helpViewer().findChild<QTextBrowser*>("helpText");
    QVERIFY(text->toPlainText().contains("Getting started"));
    helpViewer().close();
    QVERIFY(!shell_.open("omnizax.hlp", working_.path().string(), ShowStyle::normal));
    QVERIFY(!helpViewer().isVisible());
    QVERIFY(!text->toPlainText().contains("Our own notes"));
    std::filesystem::remove(working_ / "omnizax.hlp");
  }

  // A page reads what it names only from the help's own folder: plain
  // files, links resolved, each within the bound. /dev/zero once filled
  // the memory within a second.
  void aPageReadsOnlyPlainFilesOfItsOwnFolderWithinTheBound() {
    test::TempFolder share;
    std::filesystem::create_directories(share / "help/pictures");
    share.write("help/OMNIZAX.HLP", "<html><body><img src=\"/dev/zero\">Help</body></html>");
    share.write("help/face.png", "PNG");
    share.write("help/pictures/eye.png", "EYE");
    share.write("help/huge.css", std::string(kHelpFileLimit + 1, ' '));
    share.write("help/HUGE.HLP", std::string(kHelpFileLimit + 1, ' '));
    share.write("outside.png", "OUTSIDE");
    std::filesystem::create_symlink("../outside.png", share / "help/link.png");
    std::filesystem::create_symlink("/dev/zero", share / "help/zero.png");
    LinuxShell shell;
    registerHelpViewer(shell, {share / "help"});
    helpViewer().close();
    QVERIFY(!shell.open("HUGE.HLP", (share / "help").string(), ShowStyle::normal));
    QVERIFY(!helpViewer().isVisible());
    QVERIFY(shell.open("OMNIZAX.HLP", (share / "help").string(), ShowStyle::normal));
    auto* text = helpViewer().findChild<QTextBrowser*>("helpText");
    QVERIFY(text->toPlainText().contains("Help"));
    const struct {
      const char* name;
      QUrl url;
      QByteArray read;  // empty: refused
    } rows[] = {
        {"a picture beside the page", QUrl("face.png"), "PNG"},
        {"one in a folder of the help's", QUrl("pictures/eye.png"), "EYE"},
        {"its whole path",
         QUrl::fromLocalFile(QString::fromStdString((share / "help/face.png").string())), "PNG"},
        {"a device", QUrl("/dev/zero"), ""},
        {"a device by its file: address", QUrl("file:///dev/zero"), ""},
        {"a link inside to a device", QUrl("zero.png"), ""},
        {"a file outside", QUrl("../outside.png"), ""},
        {"a link inside to a file outside", QUrl("link.png"), ""},
        {"a file over the bound", QUrl("huge.css"), ""},
        {"a folder", QUrl("pictures"), ""},
        {"a web address", QUrl("https://example.org/face.png"), ""},
    };
    for (const auto& row : rows) {
      const QVariant got = text->document()->resource(QTextDocument::ImageResource, row.url);
      QVERIFY2(got.toByteArray() == row.read, row.name);
    }
  }

  // A link is followed inside the help, handed out when it is a web
  // address, and never handed to the desktop's opener when it names a file.
  void aFileLinkIsNeverHandedToTheDesktopsOpener() {
    test::TempFolder share;
    share.write("OMNIZAX.HLP",
                "<html><body><a href=\"file:///etc/hostname\">a file</a> "
                "<a href=\"https://example.org/\">the web</a> "
                "<a href=\"OTHER.HTML\">another page</a></body></html>");
    share.write("OTHER.HTML", "<html><body>The other page</body></html>");
    LinuxShell shell;
    registerHelpViewer(shell, {share.path()});
    QVERIFY(shell.open("OMNIZAX.HLP", share.path().string(), ShowStyle::normal));
    UrlRecorder opener;
    QDesktopServices::setUrlHandler("file", &opener, "open");
    QDesktopServices::setUrlHandler("https", &opener, "open");
    auto* text = helpViewer().findChild<QTextBrowser*>("helpText");
    QVERIFY(QTest::qWaitForWindowActive(&helpViewer()));
    text->setFocus();
    for (int link = 0; link < 3; ++link) {
      QTest::keyClick(text, Qt::Key_Tab);
      QTest::keyClick(text, Qt::Key_Return);
    }
    QDesktopServices::unsetUrlHandler("file");
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(opener.opened, QList<QUrl>{QUrl("https://example.org/")});
    QVERIFY(text->toPlainText().contains("The other page"));
  }

  // By keys alone: the arrow keys move a caret line by line, and Tab then
  // selects the next link (what a screen reader says of it,
  // screen_reader_session hears).
  void theArrowKeysAndTabWalkTheTextAndItsLinks() {
    test::RecordingMusic music;
    openHelp(music, shell_, folders_);
    QVERIFY(QTest::qWaitForWindowActive(&helpViewer()));
    auto* text = helpViewer().findChild<QTextBrowser*>("helpText");
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Down);
    QVERIFY(text->textCursor().position() > 0);
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(text->textCursor().selectedText(), QString("Getting started"));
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
