#include "ui/DesktopSession.h"

#include <QApplication>

#include "app/Help.h"
#include "app/ProgramListBuild.h"
#include "app/SpeechProgram.h"
#include "desktop/SetupFiles.h"
#include "knowledge/KnowledgeEditor.h"
#include "persons/PersonFile.h"
#include "platform/StartupTiming.h"
#include "ui/AboutWindow.h"
#include "ui/Accessibility.h"
#include "ui/ChatWindow.h"
#include "ui/FaceSettingsWindow.h"
#include "ui/FirstPaint.h"
#include "ui/KnowledgeEditorWindow.h"
#include "ui/MainMenuWindow.h"
#include "ui/NewPersonWindow.h"
#include "ui/ProgramSeekerWindow.h"
#include "ui/ProgramSettings.h"
#include "ui/SetupWindow.h"
#include "ui/TeachWindow.h"

namespace zax {
namespace {

constexpr std::string_view kNewPersonGreeting = "HI!  TYPE TO ME.";

// Places `window` so that its centre lies on the centre of `over`.
void centreOn(QWidget& window, const QWidget& over) {
  const QRect frame = over.frameGeometry();
  window.move(frame.left() + frame.width() / 2 - window.width() / 2,
              frame.top() + frame.height() / 2 - window.height() / 2);
}

}  // namespace

DesktopSession::DesktopSession(DesktopServices services)
    : services_(std::move(services)),
      music_(*services_.music, ProgramSettings().playMusic()),
      host_(*services_.dialogs, *services_.shell),
      engine_(state_, host_, chatModel_, *services_.random, *services_.clock, services_.config),
      faceSettings_(services_.config.folders.working) {
  installAccessibility();
}

DesktopSession::~DesktopSession() {
  if (newPerson_) delete newPerson_.data();
  if (chat_) delete chat_.data();
  if (setup_) delete setup_.data();
}

void DesktopSession::start() {
  // The music's synthesizer and soundfont load once the first window, the
  // main menu or the setup, is on screen.
  afterFirstPaint(nullptr, *this, [this] { music_.startLoading(); });
  if (!hasInstallationMarker(folder())) {
    setup_ = new SetupWindow(*this, {folder(), folders().assets, services_.toolFolders});
    tracker_.addQuiet(setup_);
    showAndActivate(*setup_);
    return;
  }
  startPastSetup();
}

void DesktopSession::firstRunSetupDone() {
  if (setup_) setup_->deleteLater();
  setup_ = nullptr;
  // Past the marker test: a folder where ZAX.INI cannot be written must not
  // keep the user in the setup.
  startPastSetup();
}

void DesktopSession::startPastSetup() {
  prepareForFirstUse();
  startupMark("program list checked");
  MainMenuWindow& menu = mainMenu();
  startupMark("main menu built");
  menu.startIntro();
  showAndActivate(menu);
  startupMark("main menu shown");
  // The rest of the load draws nothing in the main menu: it follows once
  // the menu is on screen.
  afterFirstPaint(&menu, *this, [this] { loadBehindMainMenu(); });
}

void DesktopSession::loadBehindMainMenu() {
  // FACE.INI applied, the chat window loads hidden with its face. A file
  // that cannot be written leaves the settings in force for this run.
  static_cast<void>(faceSettings_.load());
  chat();
  startupMark("chat window built");
  faceSettingsWindow();
  startupMark("face settings built");
  // Only our own speech program is started, and only when none answers yet
  // (one the user started); it is started again should it go away.
  if (!speech().speechProgramAnswers()) {
    if (const auto started = startOwnSpeechProgram(shell(), folder())) {
      speech().speechProgramStarted();
      mainMenu().speechProgramStarted(*started);
    }
  }
  speech().restartWith([this] { return startOwnSpeechProgram(shell(), folder()).has_value(); });
  startupMark("speech program started");
  loadedBehindMainMenu_ = true;
}

MainMenuWindow& DesktopSession::mainMenu() {
  if (!mainMenu_) {
    mainMenu_ = std::make_unique<MainMenuWindow>(*this);
    tracker_.add(mainMenu_.get(), [this] { mainMenu_->activated(); }, {});
  }
  return *mainMenu_;
}

ChatWindow& DesktopSession::chat() {
  if (!chat_) {
    chat_ = new ChatWindow(*this);
    ChatWindow* chat = chat_;
    tracker_.add(
        chat, [chat] { chat->activated(); }, [chat] { chat->deactivated(); });
  }
  return *chat_;
}

FaceSettingsWindow& DesktopSession::faceSettingsWindow() {
  if (!faceSettingsWindow_) {
    faceSettingsWindow_ = std::make_unique<FaceSettingsWindow>(*this);
    FaceSettingsWindow* settings = faceSettingsWindow_.get();
    tracker_.add(settings, [settings] { settings->applyFaceIni(); }, {});
  }
  return *faceSettingsWindow_;
}

NewPersonWindow* DesktopSession::newPerson() { return newPerson_; }

PersonContext DesktopSession::personContext() {
  return PersonContext{folder(), state_, chatModel_, *services_.dialogs};
}

void DesktopSession::showAndActivate(QWidget& form) {
  form.show();
  form.raise();
  form.activateWindow();
  tracker_.activate(&form);
}

void DesktopSession::showMainMenu() { showAndActivate(mainMenu()); }

void DesktopSession::openNewPerson() {
  mainMenu().hide();
  newPerson_ = new NewPersonWindow(*this);
  tracker_.addQuiet(newPerson_);
  showAndActivate(*newPerson_);
}

void DesktopSession::newPersonClosed(bool personStarted) {
  if (!personStarted) {
    showMainMenu();
    return;
  }
  // The greeting is there before the window's activation, which may put
  // the first-run hello in its place.
  chat().showDisplay(kNewPersonGreeting);
  openChat();
}

void DesktopSession::openChat() {
  ChatWindow& window = chat();
  showAndActivate(window);
  window.focusInput();
}

void DesktopSession::reopenChat() {
  dropChat();
  openChat();
}

// The next chat window is loaded afresh, with the persona's default name
// and every switch on; the person stays.
void DesktopSession::dropChat() {
  chatModel_.resetWindowSettings();
  if (!chat_) return;
  ChatWindow* old = chat_;
  chat_ = nullptr;
  old->hide();
  old->deleteLater();
}

void DesktopSession::leaveChat(ExitChoice choice) {
  if (choice == ExitChoice::saveAndLeave) {
    // Closed: the next person gets a chat window loaded afresh.
    dropChat();
  } else {
    // Only hidden: its menu ticks and the computer's name stay.
    chat().hide();
  }
  showMainMenu();
}

void DesktopSession::loadPersonFromMainMenu() {
  auto context = personContext();
  if (loadPerson(context, LoadCaller::mainMenu) != LoadStatus::loaded) return;
  music_.stopMusic();
  mainMenu().hide();
  openChat();
}

void DesktopSession::showFaceSettings() {
  FaceSettingsWindow& settings = faceSettingsWindow();
  centreOn(settings, chat());
  showModal(settings);
}

void DesktopSession::showAbout(QWidget& over) {
  AboutWindow about(&over);
  centreOn(about, over);
  showModal(about);
}

void DesktopSession::showModal(QDialog& form) {
  QWidget* before = tracker_.activeForm();
  tracker_.addQuiet(&form);
  form.setModal(true);
  tracker_.activate(&form);
  form.exec();
  if (before && before->isVisible()) showAndActivate(*before);
}

void DesktopSession::openHelp() { zax::openHelp(music(), shell(), folders()); }

void DesktopSession::endProgram(int status) { services_.endProgram(status); }

void DesktopSession::faceSettingsChanged() {
  if (chat_) chat_->setFacePicture(chatFacePicture(faceSettings_.face()));
}

std::string DesktopSession::showTeachWindow(const std::string& teachInput) {
  TeachWindow teach(*this, teachInput, &chat());
  showModal(teach);
  return teach.teachReply();
}

void DesktopSession::showKnowledgeEditor() {
  KnowledgeEditorWindow editor(*this, tracker_.activeForm());
  if (editor.load()) showModal(editor);
  removeWorkingCopy(folder());
}

void DesktopSession::prepareForFirstUse() {
  if (hasProgramList(folder())) return;
  ProgramSeekerWindow seeker(*this, SeekerUse::firstUse);
  showModal(seeker);
}

void DesktopSession::updateProgramList() {
  ProgramSeekerWindow seeker(*this, SeekerUse::update, &chat());
  showModal(seeker);
}

}  // namespace zax
