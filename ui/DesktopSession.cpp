#include "ui/DesktopSession.h"

#include <QApplication>
#include <algorithm>
#include <utility>

#include "app/Help.h"
#include "app/ProgramListBuild.h"
#include "desktop/SetupFiles.h"
#include "knowledge/KnowledgeEditor.h"
#include "persons/PersonFile.h"
#include "platform/StartupTiming.h"
#include "speechclient/SpeechProgram.h"
#include "ui/AboutWindow.h"
#include "ui/Accessibility.h"
#include "ui/ChatWindow.h"
#include "ui/FaceSettingsWindow.h"
#include "ui/FirstPaint.h"
#include "ui/KnowledgeEditorWindow.h"
#include "ui/MainMenuWindow.h"
#include "ui/NewPersonWindow.h"
#include "ui/ProgramSeekerWindow.h"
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
      music_(*services_.music, services_.settings->get(kept::playMusic)),
      host_(*services_.dialogs, *services_.shell),
      engine_(state_, host_, chatModel_, *services_.random, *services_.clock, services_.config),
      words_(*services_.speech, *services_.screenReaders, *services_.settings),
      faceSettings_(services_.config.folders.working) {
  installAccessibility();
  host_.whenProgramStarted([this] {
    if (chat_) chat_->programStarted();
  });
}

// The windows go first, in their members' order backwards, while all they
// work with is still there.
DesktopSession::~DesktopSession() = default;

void DesktopSession::start() {
  // The music's synthesizer and soundfont load once the first window, the
  // main menu or the setup, is on screen.
  afterFirstPaint(nullptr, *this, [this] { music_.startLoading(); });
  if (!hasInstallationMarker(folder())) {
    setup_ = std::make_unique<SetupWindow>(
        SetupPlaces{folder(), engine_.config().folders.assets, services_.toolFolders},
        *services_.tasks, *services_.windowControl, *services_.dialogs, music_, *this);
    tracker_.addQuiet(setup_.get());
    showAndActivate(*setup_);
    return;
  }
  startPastSetup();
}

void DesktopSession::firstRunSetupDone(bool firstRun) {
  firstRun_ = firstRun;
  if (setup_) letGo(std::move(setup_));
  // Past the marker test: a folder where ZAX.INI cannot be written must not
  // keep the user in the setup.
  startPastSetup();
}

void DesktopSession::startPastSetup() {
  prepareForFirstUse();
  startupMark("program list checked");
  MainMenuWindow& menu = mainMenu();
  startupMark("main menu built");
  menu.startIntro(firstRun_);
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
  if (!services_.speech->speechProgramAnswers()) {
    if (const auto started = startOwnSpeechProgram(*services_.shell, folder())) {
      services_.speech->speechProgramStarted();
      mainMenu().speechProgramStarted(*started);
    }
  }
  services_.speech->restartWith(
      [this] { return startOwnSpeechProgram(*services_.shell, folder()).has_value(); });
  startupMark("speech program started");
  loadedBehindMainMenu_ = true;
}

MainMenuWindow& DesktopSession::mainMenu() {
  if (!mainMenu_) {
    mainMenu_ = std::make_unique<MainMenuWindow>(music_, state_, *services_.animationRandom, words_,
                                                 *services_.windowControl, *this);
    MainMenuWindow* menu = mainMenu_.get();
    tracker_.add(menu, [menu] { menu->activated(); }, {});
  }
  return *mainMenu_;
}

ChatWindow& DesktopSession::chat() {
  if (!chat_) {
    chat_ = std::make_unique<ChatWindow>(ChatWindowUses{
        .engine = engine_,
        .chat = chatModel_,
        .dialogs = *services_.dialogs,
        .words = words_,
        .music = music_,
        .faceSettings = faceSettings_,
        .animationRandom = *services_.animationRandom,
        .shell = *services_.shell,
        .settings = *services_.settings,
        .clock = *services_.steadyClock,
        .navigation = *this,
    });
    ChatWindow* chat = chat_.get();
    // The first activation after the first-run setup greets at length, once.
    tracker_.add(
        chat, [this, chat] { chat->activated(std::exchange(firstRun_, false)); },
        [chat] { chat->deactivated(); });
  }
  return *chat_;
}

FaceSettingsWindow& DesktopSession::faceSettingsWindow() {
  if (!faceSettingsWindow_) {
    faceSettingsWindow_ = std::make_unique<FaceSettingsWindow>(faceSettings_, *this);
    FaceSettingsWindow* settings = faceSettingsWindow_.get();
    tracker_.add(settings, [settings] { settings->applyFaceIni(); }, {});
  }
  return *faceSettingsWindow_;
}

PersonContext DesktopSession::personContext() {
  return PersonContext{folder(), state_, chatModel_, *services_.dialogs};
}

void DesktopSession::showAndActivate(QWidget& form) {
  form.show();
  form.raise();
  form.activateWindow();
  tracker_.activate(&form);
}

void DesktopSession::letGo(std::unique_ptr<QWidget> window) {
  window->hide();
  QWidget* going = window.get();
  leaving_.push_back(std::move(window));
  // Qt deletes an object later only once the event loop is back where it
  // was asked to (never inside a box a handler still shows); a marker of
  // its own carries the window along.
  auto* marker = new QObject;
  connect(marker, &QObject::destroyed, this, [this, going] {
    std::erase_if(leaving_, [going](const auto& window) { return window.get() == going; });
  });
  marker->deleteLater();
}

void DesktopSession::showMainMenu() { showAndActivate(mainMenu()); }

void DesktopSession::openNewPerson() {
  mainMenu().hide();
  newPerson_ = std::make_unique<NewPersonWindow>(personContext(), words_, music_, firstRun_, *this);
  tracker_.addQuiet(newPerson_.get());
  showAndActivate(*newPerson_);
}

void DesktopSession::newPersonClosed(bool personStarted) {
  if (newPerson_) letGo(std::move(newPerson_));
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

void DesktopSession::dropChat() {
  chatModel_.resetWindowSettings();
  if (chat_) letGo(std::move(chat_));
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

void DesktopSession::openHelp() {
  zax::openHelp(music_, *services_.shell, engine_.config().folders);
}

void DesktopSession::endProgram(int status) { services_.endProgram(status); }

void DesktopSession::faceSettingsChanged() {
  if (chat_) chat_->setFacePicture(chatFacePicture(faceSettings_.face()));
}

std::string DesktopSession::showTeachWindow(const std::string& teachInput) {
  TeachWindow teach(folder(), *services_.dialogs, *this, teachInput, &chat());
  showModal(teach);
  return teach.teachReply();
}

void DesktopSession::showKnowledgeEditor() {
  KnowledgeEditorWindow editor(folder(), *services_.dialogs, tracker_.activeForm());
  if (editor.load()) showModal(editor);
  removeWorkingCopy(folder());
}

void DesktopSession::prepareForFirstUse() {
  if (hasProgramList(folder())) return;
  ProgramSeekerWindow seeker(SeekerUse::firstUse, scanRoots(), folder(), *services_.dialogs,
                             music_);
  showModal(seeker);
}

void DesktopSession::updateProgramList() {
  ProgramSeekerWindow seeker(SeekerUse::update, scanRoots(), folder(), *services_.dialogs, music_,
                             &chat());
  showModal(seeker);
}

}  // namespace zax
