#include "ui/ChatWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include "app/ChatPress.h"
#include "app/ExitStatus.h"
#include "base/Text.h"
#include "engine/ReplyPipeline.h"
#include "persons/PersonFile.h"
#include "platform/Speech.h"
#include "qtshared/ScreenReaders.h"
#include "speechclient/SpeechProgram.h"
#include "speechclient/VoiceListener.h"
#include "ui/ClickableLabel.h"
#include "ui/DesignLook.h"
#include "ui/FaceView.h"
#include "ui/Pictures.h"
#include "ui/ReplyDisplay.h"
#include "ui/Twips.h"

namespace zax {
namespace {

constexpr double kWidth = 9300;
constexpr double kHeight = 5430;

// The hello of the first conversation after the setup, shown upper-cased
// and spoken as it stands.
constexpr std::string_view kFirstRunHello =
    "Hello, I am Omni zax.  Please start the conversation by typing in a sentence to me.  Type "
    "in the text box under your name.  You may also give me a command to run a program of "
    "yours, try typing in \"Run paint\" and see what happens.  Have fun.";
constexpr std::string_view kFirstRunSpoken =
    "Hello, I am Omni zax.  Please start the conversation by typing in a sentence to me.  Type "
    "in the text box under your name.  You may also give me a command to run a program of "
    "yours, try typing in, run paint, and see what happens.  Have fun.";

constexpr std::string_view kAboutTheAuthor =
    "Omni ZAX was written by Dorian Quillfeather, who wanted a computer that talks back.  "
    "Everything ZAX learns beyond that, it learns from people like you.";

const QColor kNameGreen = paletteColor(2);  // green 128

// The chat window's background: the metal picture, and Line2 drawn on it.
class ChatBackground final : public QWidget {
 public:
  explicit ChatBackground(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QSize size = twipsSize(9375, kHeight);
    if (metal_.isNull()) metal_ = metalBackground(size, devicePixelRatioF());
    painter.drawImage(QPointF(0, 0), metal_);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(twipsPoint(1080, 2895), twipsPoint(1440, 2895));
  }

 private:
  QImage metal_;
};

ClickableLabel* nameLabel(QWidget* parent, const char* name, const char* text,
                          const DesignFont& font) {
  auto* label = new ClickableLabel(QString::fromUtf8(text), parent);
  label->setObjectName(name);
  setDesignFont(*label, font);
  setDesignColors(*label, kNameGreen, Qt::black);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAlignment(Qt::AlignCenter);
  label->setCursor(Qt::UpArrowCursor);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

ChatWindow::ChatWindow(ChatWindowUses uses) : uses_(uses) {
  presentToScreenReaders(*this);
  setObjectName("Form1");
  setWindowTitle("Omni Zax");
  setWindowIcon(programIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setAttribute(Qt::WA_DeleteOnClose, false);
  setDesignFont(*this, {DesignFace::sansSerif, 8.25, true});
  buildControls();
  buildMenus();
  showChat();
  setFixedSize(sizeHint());
  move(twipsPoint(60, 630));
}

ChatWindow::~ChatWindow() = default;

void ChatWindow::buildControls() {
  auto* background = new ChatBackground(this);
  background->setObjectName("Image1");
  background->setFixedSize(twipsSize(kWidth, kHeight));
  setCentralWidget(background);

  // The green name labels. Label2 sits behind the face, as in the design; it
  // holds the person file's name. A label without a size is as large as its text.
  struct NameLabelRow {
    QPointer<ClickableLabel> ChatWindow::*label;
    const char* name;
    const char* text;
    DesignFont font;
    QRect twips;
    void (ChatWindow::*clicked)();
  };
  // clang-format off
  const NameLabelRow nameLabels[] = {
      {&ChatWindow::personNameLabel_, "Label2", "", {DesignFace::sansSerif, 8.25, true},
       QRect(1320, 1320, 855, 255), &ChatWindow::personNameClicked},
      {&ChatWindow::computerNameLabel_, "Label1", "OMNI ZAX", {DesignFace::serif, 24, true},
       QRect(3120, 120, 0, 0), &ChatWindow::renameComputer},
      {&ChatWindow::nameUnderInputLabel_, "Label3", "Name", {DesignFace::sansSerif, 13.5, true},
       QRect(4200, 3600, 0, 0), &ChatWindow::renamePerson},
  };
  // clang-format on
  for (const auto& row : nameLabels) {
    ClickableLabel* label = nameLabel(background, row.name, row.text, row.font);
    if (row.twips.isEmpty()) {
      label->move(twipsPoint(row.twips.left(), row.twips.top()));
      label->adjustSize();
    } else {
      label->setGeometry(
          twipsRect(row.twips.left(), row.twips.top(), row.twips.width(), row.twips.height()));
    }
    connect(label, &ClickableLabel::clicked, this, row.clicked);
    this->*row.label = label;
  }
  keepFromScreenReaders(*personNameLabel_);  // behind the face
  computerNameLabel_->setAccessibleDescription("A click changes the computer's name.");
  nameUnderInputLabel_->setAccessibleDescription("A click changes your name.");

  // The OK button, behind the face too: Enter and Esc press it. Tab passes
  // it by, for the focus would vanish behind the face.
  okButton_ = new QPushButton("OK", background);
  okButton_->setObjectName("Command1");
  okButton_->setGeometry(twipsRect(660, 1680, 315, 315));
  okButton_->setFocusPolicy(Qt::NoFocus);
  keepFromScreenReaders(*okButton_);
  setDesignColors(*okButton_, Qt::white, Qt::black);
  connect(okButton_, &QPushButton::clicked, this, &ChatWindow::pressOk);

  buildFace(*background);

  replyDisplay_ = new ReplyDisplay(background);
  replyDisplay_->setObjectName("Text2");
  replyDisplay_->setGeometry(twipsRect(2400, 840, 6615, 2295));
  setDesignFont(*replyDisplay_, {DesignFace::sansSerif, 9.75, true});
  setDesignColors(*replyDisplay_, Qt::black, Qt::white);
  replyDisplay_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  replyDisplay_->setWordWrap(true);
  replyDisplay_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  replyDisplay_->setMargin(2);

  inputLine_ = new QLineEdit(background);
  inputLine_->setObjectName("Text1");
  inputLine_->setGeometry(twipsRect(240, 4080, 8775, 420));
  inputLine_->setMaxLength(static_cast<int>(kLongestTypedLine));
  inputSelection_ = new QuietSelection(*inputLine_);
  setDesignFont(*inputLine_, {DesignFace::sansSerif, 12, true});
  setDesignColors(*inputLine_, Qt::black, Qt::white);
  // Its name is the label above it, the person's name (see showChat).
  inputLine_->setAccessibleDescription("Type a sentence to ZAX and press Enter.");
  connect(inputLine_, &QLineEdit::returnPressed, okButton_, &QPushButton::click);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, okButton_, &QPushButton::click);

  learnedNotice_ = new ClickableLabel("I Learned Something new.", background);
  learnedNotice_->setObjectName("Label4");
  learnedNotice_->setGeometry(twipsRect(2400, 4800, 4695, 495));
  setDesignFont(*learnedNotice_, {DesignFace::sansSerif, 18, true});
  setDesignColors(*learnedNotice_, paletteColor(12));
  learnedNotice_->setAttribute(Qt::WA_TranslucentBackground);
  learnedNotice_->hide();
  learnedNotice_->setAccessibleDescription("A click tells about the author.");
  connect(learnedNotice_, &ClickableLabel::clicked, this, &ChatWindow::aboutTheAuthor);
  setTabOrder(inputLine_, faceView_);

  faceTimer_ = new QTimer(this);
  faceTimer_->setObjectName("Timer2");
  faceTimer_->setSingleShot(true);
  connect(faceTimer_, &QTimer::timeout, this, &ChatWindow::animateFace);
}

void ChatWindow::buildFace(QWidget& background) {
  faceView_ = new FaceView(&background);
  faceView_->setObjectName("Picture3");
  faceView_->setGeometry(twipsRect(240, 960, 2120, 1935));
  faceView_->raise();
  connect(faceView_, &FaceView::clicked, this, &ChatWindow::openFaceSettings);

  // The lens frames, held outside the visible area.
  const QSize frameSize = twipsSize(2025, 1860);
  for (int number = 1; number <= 5; ++number) {
    auto* frame = new QLabel(&background);
    frame->setObjectName(QString("ZAX%1").arg(number));
    frame->setGeometry(QRect(twipsPoint(9840, 0), frameSize));
    const QImage image = lensPicture(number, frameSize, devicePixelRatioF());
    frame->setPixmap(QPixmap::fromImage(image));
    keepFromScreenReaders(*frame);
    faceView_->setPictureImage(lensFrame(number), image);
  }
  faceView_->setPictureImage(FacePicture::computer,
                             computerPicture(twipsSize(2120, 1935), devicePixelRatioF()));
  setFacePicture(chatFacePicture(uses_.faceSettings.face()));
}

void ChatWindow::buildMenus() {
  struct MenuRow {
    const char* menu = nullptr;  // the menu it opens; none: the one before
    const char* menuName = nullptr;
    const char* caption;  // "-": a separator
    const char* name = nullptr;
    bool checkable = false;
    const Kept<bool>* kept = nullptr;     // a tick kept between runs: the setting it shows
    void (ChatWindow::*run)() = nullptr;  // what it does; a kept tick may need nothing
    QPointer<QAction> ChatWindow::*item = nullptr;  // where the window keeps it, if anywhere
  };
  // clang-format off
  static const MenuRow kRows[] = {
      {.menu = "&File", .menuName = "MenuFile",
       .caption = "&Load Person...", .name = "MenuLoad", .run = &ChatWindow::loadPersonFile},
      {.caption = "&Save Person As...", .name = "MenuSave", .run = &ChatWindow::savePersonFile,
       .item = &ChatWindow::saveItem_},
      {.caption = "-"},
      {.caption = "E&xit", .name = "MenuExit", .run = &ChatWindow::exitChatWindow},
      {.menu = "&Learning", .menuName = "MenuLearning",
       .caption = "Use &Automatic Learning", .name = "MenuAuto", .checkable = true,
       .run = &ChatWindow::switchesTicked, .item = &ChatWindow::automaticLearningItem_},
      {.caption = "&Teach ZAX Something New...", .name = "MenuTeach", .run = &ChatWindow::teach},
      {.caption = "&Edit Knowledge File...", .name = "MenuEdit", .run = &ChatWindow::editKnowledge},
      {.caption = "Use &Knowledge Files", .name = "CHECK1", .checkable = true,
       .run = &ChatWindow::switchesTicked, .item = &ChatWindow::knowledgeFilesItem_},
      {.caption = "-"},
      {.caption = "Allow &Program Executing", .name = "MenuProgram", .checkable = true,
       .run = &ChatWindow::switchesTicked, .item = &ChatWindow::programExecutingItem_},
      {.caption = "Update Program &List...", .name = "MenuList",
       .run = &ChatWindow::updateProgramList},
      {.menu = "&Options", .menuName = "MenuOptions",
       .caption = "Change &Computer's Name...", .name = "MenuCName",
       .run = &ChatWindow::renameComputer},
      {.caption = "Change &Person's Name...", .name = "MenuPName", .run = &ChatWindow::renamePerson},
      {.caption = "&Face Settings...", .name = "MenuFace", .run = &ChatWindow::openFaceSettings},
      {.caption = "Restart &Music", .name = "MenuMusic", .run = &ChatWindow::restartMusic,
       .item = &ChatWindow::restartMusicItem_},
      {.caption = "Play M&usic", .name = "MenuPlayMusic", .kept = &kept::playMusic,
       .run = &ChatWindow::playMusicTicked, .item = &ChatWindow::playMusicItem_},
      {.caption = "&Speech Settings...", .name = "MenuSpeech", .run = &ChatWindow::speechSettings},
      {.caption = "Lips Follow the &Voice", .name = "MenuLipSync", .kept = &kept::lipsFollowVoice,
       .run = &ChatWindow::lipSyncTicked, .item = &ChatWindow::lipSyncItem_},
      {.caption = "Screen Reader Speaks &Replies", .name = "MenuScreenReader",
       .kept = &kept::screenReaderSpeaksReplies},
      {.menu = "&Help", .menuName = "MenuHelp",
       .caption = "&Contents", .name = "MenuContents", .run = &ChatWindow::openHelp},
      {.caption = "&About Omni ZAX...", .name = "MenuAbout", .run = &ChatWindow::showAbout},
  };
  // clang-format on
  QMenu* menu = nullptr;
  for (const MenuRow& row : kRows) {
    if (row.menu) {
      menu = menuBar()->addMenu(QString::fromUtf8(row.menu));
      menu->setObjectName(row.menuName);
    }
    if (std::string_view(row.caption) == "-") {
      menu->addSeparator();
      continue;
    }
    QAction* item = menu->addAction(QString::fromUtf8(row.caption));
    item->setObjectName(row.name);
    item->setCheckable(row.checkable || row.kept);
    if (row.item) this->*row.item = item;
    if (row.kept) {
      // The setting is kept first, so that what the tick does finds it so.
      item->setChecked(uses_.settings.get(*row.kept));
      connect(item, &QAction::triggered, this,
              [this, kept = row.kept](bool ticked) { uses_.settings.set(*kept, ticked); });
    }
    if (row.run) connect(item, &QAction::triggered, this, row.run);
  }
  action("MenuContents")->setShortcut(QKeySequence(Qt::Key_F1));
  action("MenuContents")->setShortcutContext(Qt::WindowShortcut);
  followVoice(lipSyncItem_->isChecked());
  showMusicSwitch();
}

void ChatWindow::showMusicSwitch() {
  const bool on = uses_.music.on();
  playMusicItem_->setChecked(on);
  // Restarting a silenced piece would do nothing: the item says so.
  restartMusicItem_->setEnabled(on);
}

QAction* ChatWindow::action(const char* name) const {
  return findChild<QAction*>(QString::fromUtf8(name));
}

void ChatWindow::showChat() {
  const ChatModel& chat = uses_.chat;
  computerNameLabel_->setText(fromCp1252(chat.computerName));
  computerNameLabel_->adjustSize();
  personNameLabel_->setText(fromCp1252(chat.personName));
  nameUnderInputLabel_->setText(fromCp1252(chat.nameUnderInput));
  nameUnderInputLabel_->adjustSize();
  inputLine_->setAccessibleName(nameUnderInputLabel_->text());
  // A "&" of the name is shown as it is, not taken for a key mark.
  saveItem_->setText(fromCp1252(saveCaption(chat)).replace("&", "&&"));
  automaticLearningItem_->setChecked(chat.automaticLearning);
  knowledgeFilesItem_->setChecked(chat.knowledgeFiles);
  programExecutingItem_->setChecked(chat.programExecuting);
}

void ChatWindow::switchesTicked() {
  ChatModel& chat = uses_.chat;
  chat.automaticLearning = automaticLearningItem_->isChecked();
  chat.knowledgeFiles = knowledgeFilesItem_->isChecked();
  chat.programExecuting = programExecutingItem_->isChecked();
}

void ChatWindow::showDisplay(std::string_view text, bool announced) {
  QString shown = fromCp1252(text);
  shown.replace('\r', '\n');
  replyDisplay_->showText(shown, announced);
}

void ChatWindow::focusInput() {
  activateWindow();
  inputLine_->setFocus();
}

void ChatWindow::pressOk() {
  const std::string input = toCp1252(inputLine_->text());
  if (input.size() >= 2) replyDisplay_->showText({});
  replyCutByProgram_ = leftForProgram_ = false;
  const Speakers speakers = uses_.words.speakers();
  SilentSpeech noVoice;
  SpeechOutput& voice = speakers.voice ? uses_.words.voice() : noVoice;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const Outcome outcome = pressChatOk(uses_.engine, uses_.chat, uses_.dialogs, voice, input);
  QApplication::restoreOverrideCursor();
  if (outcome.programEnds) {
    uses_.navigation.endProgram(kExitEnded);
    return;
  }
  showDisplay(outcome.display, speakers.screenReader);
  replyCutByProgram_ = replyCutByProgram_ && speakers.screenReader;
  showChat();  // a rule may have renamed the person
  if (voiceListener_ && speakers.voice && !outcome.spoken.empty()) {
    voiceFollower_.replyHandedOver(uses_.clock.now(), outcome.spoken.size());
  }
  const ConversationState& state = uses_.engine.state();
  learnedNotice_->setVisible(state.learnedNotice);
  // The mouth starts moving with the reply, not at the face's next idle tick.
  if (state.isTalking && faceTimer_->isActive()) faceTimer_->start(0);
  inputLine_->setFocus();
  inputSelection_->selectAll();
}

void ChatWindow::programStarted() { replyCutByProgram_ = true; }

bool ChatWindow::event(QEvent* event) {
  if (replyCutByProgram_ && event->type() == QEvent::WindowDeactivate) {
    leftForProgram_ = true;
  } else if (leftForProgram_ && event->type() == QEvent::WindowActivate) {
    replyCutByProgram_ = leftForProgram_ = false;
    replyDisplay_->announceAgain();
  }
  return QMainWindow::event(event);
}

void ChatWindow::setFacePicture(FacePicture picture) {
  changeFacePicture(face_, picture);
  faceView_->showDrawing(face_.drawing);
}

void ChatWindow::activated(bool firstRun) {
  if (firstRun) {
    const Speakers speakers = uses_.words.speakers();
    showDisplay(toUpper(kFirstRunHello), speakers.screenReader);
    if (speakers.voice) speakAsIs(uses_.words.voice(), kFirstRunSpoken);
  }
  followPersonName(uses_.chat);
  showChat();
  faceTimer_->start(faceTimerInterval(face_.intervalMs));
  // Back from a window opened from the menu bar (the face settings), the
  // focus would stay on the bar, where the next letters typed pick menus.
  if (focusWidget() == menuBar()) inputLine_->setFocus();
}

void ChatWindow::deactivated() {
  replyDisplay_->showText({});
  inputLine_->clear();
  faceTimer_->stop();
}

void ChatWindow::animateFace() {
  const VoiceCue voice = voiceListener_ ? voiceFollower_.takeCue(uses_.clock.now()) : VoiceCue{};
  ConversationState& state = uses_.engine.state();
  zax::animateFace(face_, state, uses_.faceSettings.mode(), uses_.animationRandom, voice);
  faceView_->showDrawing(face_.drawing);
  faceTiming_.faceShown(state.isTalking);
  faceTimer_->start(faceTimerInterval(face_.intervalMs));
}

void ChatWindow::followVoice(bool follow) {
  voiceFollower_ = VoiceFollower{};
  delete voiceListener_;
  if (!follow) return;
  voiceListener_ = new VoiceListener(this);
  connect(voiceListener_, &VoiceListener::soundStarted, this, &ChatWindow::voiceStarted);
  connect(voiceListener_, &VoiceListener::wordHeard, this,
          [this](unsigned utterance) { voiceFollower_.wordHeard(utterance, uses_.clock.now()); });
  connect(voiceListener_, &VoiceListener::soundEnded, this,
          [this](unsigned utterance, bool cutOff) {
            voiceFollower_.soundEnded(utterance, cutOff, uses_.clock.now());
          });
  connect(voiceListener_, &VoiceListener::speechProgramGone, this,
          [this] { voiceFollower_.speechProgramGone(); });
}

void ChatWindow::voiceStarted(unsigned utterance) {
  // The face may be resting between ticks of two seconds: it talks at once.
  if (voiceFollower_.soundStarted(utterance, uses_.clock.now()) && faceTimer_->isActive()) {
    faceTimer_->start(0);
  }
}

void ChatWindow::closeEvent(QCloseEvent* event) {
  // Closing the window is leaving the conversation, with its save question.
  event->ignore();
  if (isVisible()) exitChatWindow();
}

PersonContext ChatWindow::personContext() {
  return PersonContext{uses_.engine.config().folders.working, uses_.engine.state(), uses_.chat,
                       uses_.dialogs};
}

void ChatWindow::loadPersonFile() {
  auto context = personContext();
  if (loadPerson(context, LoadCaller::chatMenu) == LoadStatus::loaded) {
    uses_.navigation.reopenChat();
  }
}

void ChatWindow::savePersonFile() {
  auto context = personContext();
  savePerson(context, SaveCaller::menu);
}

void ChatWindow::exitChatWindow() {
  auto context = personContext();
  const ExitChoice choice = exitChat(context);
  if (choice != ExitChoice::stay) uses_.navigation.leaveChat(choice);
}

void ChatWindow::renameComputer() {
  auto context = personContext();
  changeComputerName(context);
  showChat();
}

void ChatWindow::renamePerson() {
  auto context = personContext();
  changePersonName(context);
  showChat();
}

void ChatWindow::personNameClicked() {
  uses_.dialogs.messageBox(personNameLabelMessage(uses_.chat));
}

void ChatWindow::aboutTheAuthor() { uses_.dialogs.messageBox(kAboutTheAuthor, "About the Author"); }

void ChatWindow::openFaceSettings() { uses_.navigation.showFaceSettings(); }

void ChatWindow::showAbout() { uses_.navigation.showAbout(*this); }

void ChatWindow::teach() {
  std::string teachInput = toCp1252(inputLine_->text());
  const std::string teachReply = uses_.navigation.showTeachWindow(teachInput);
  focusInput();
  inputLine_->setText(fromCp1252(teachInput));
  showDisplay(teachReply);
  // The whole line selected, to be typed over.
  inputSelection_->selectAll();
}

void ChatWindow::editKnowledge() { uses_.navigation.showKnowledgeEditor(); }

void ChatWindow::updateProgramList() { uses_.navigation.updateProgramList(); }

void ChatWindow::restartMusic() { uses_.music.playMusic("ZAX2.MID"); }

void ChatWindow::playMusicTicked() {
  const bool on = playMusicItem_->isChecked();
  uses_.music.setOn(on);
  showMusicSwitch();
  // Back on: the chat window's own piece plays.
  if (on) restartMusic();
}

void ChatWindow::speechSettings() {
  openSpeechProgramPart(uses_.shell, uses_.engine.config().folders.working, kDictionaryEditorWord);
}

void ChatWindow::lipSyncTicked() { followVoice(lipSyncItem_->isChecked()); }

void ChatWindow::openHelp() { uses_.navigation.openHelp(); }

}  // namespace zax
