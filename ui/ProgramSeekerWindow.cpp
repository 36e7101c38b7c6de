#include "ui/ProgramSeekerWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include "app/ProgramListBuild.h"
#include "qtshared/ScreenReaders.h"
#include "ui/DesignLook.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"

namespace zax {
namespace {

constexpr const char* kCaption = "Omni ZAX program Seeker.";
constexpr const char* kFirstUseCaption = "PREPARING OMNI ZAX FOR FIRST USE.";

constexpr const char* kSearchingText =
    "Omni ZAX is now automatically searching your entire hard drive for all your Windows "
    "Applications and adding it into it's database.  This may take 1-5 minutes depending on "
    "your system.  This process is only needed the first time you run Omni ZAX  Please be "
    "patient.   ";
constexpr const char* kUpdatingText =
    "Omni ZAX is now updating it's program database.  You should update it when you get somw "
    "new programs for your PC.  This will take 1-5 minutes depending on how fast your computer "
    "is.  Backround music will play if you have a sound card.  Please wait...";

constexpr const char* kNamesakeText =
    "ZAX is named after a tin robot its author was given as a boy.  The robot could only roll "
    "forward and blink its one red eye, but the boy talked to it for hours anyway.  This ZAX "
    "cannot roll anywhere, but it talks back, it remembers how you treat it, and it learns "
    "what you teach it.";
constexpr const char* kIntroductionText =
    "Omni ZAX is a computer you can chat with.  Type a sentence and ZAX answers it, out loud "
    "when the speech program is installed.  Tell it facts such as \"My dog is Rover\" and it "
    "remembers them, and teach it what to say when it does not understand you.  It also starts "
    "your programs for you: just type a sentence such as \"Run Paint\" or \"I want to play "
    "Solitaire\".";

constexpr double kWidth = 8175;
constexpr double kHeight = 5640;
const QColor kSeekerGrey(192, 192, 192);  // light grey: red, green and blue 192

QLabel* textLabel(QWidget* parent, const char* name, const char* text, QRect geometry,
                  const QColor& colour) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
  setDesignColors(*label, colour);
  return label;
}

}  // namespace

ProgramSeekerWindow::ProgramSeekerWindow(SeekerUse use, std::vector<std::string> scanRoots,
                                         std::filesystem::path folder, Dialogs& dialogs,
                                         Music& music, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      scanRoots_(std::move(scanRoots)),
      folder_(std::move(folder)),
      dialogs_(dialogs),
      music_(music) {
  presentToScreenReaders(*this);
  setObjectName("WinSeek");
  setWindowTitle(use == SeekerUse::firstUse ? kFirstUseCaption : kCaption);
  setWindowIcon(programIcon());
  setFixedSize(twipsSize(kWidth, kHeight));
  setDesignFont(*this, {DesignFace::sansSerif, 8.25, true});
  setDesignColors(*this, Qt::black, kSeekerGrey);

  // The found list and its count across the top.
  foundList_ = new QListWidget(this);
  foundList_->setObjectName("lstFoundFiles");
  foundList_->setGeometry(twipsRect(120, 480, 7935, 1815));
  setDesignColors(*foundList_, Qt::black, Qt::white);
  // One line per path: the list need not measure every item as it grows.
  foundList_->setUniformItemSizes(true);
  foundList_->setAccessibleName("Links found");
  auto* lblfound = new QLabel("&Number of Links Found:", this);
  lblfound->setObjectName("lblfound");
  lblfound->setGeometry(twipsRect(120, 120, 2415, 285));
  lblfound->setBuddy(foundList_);
  countLabel_ = new QLabel("0", this);
  countLabel_->setObjectName("lblCount");
  countLabel_->setGeometry(twipsRect(2640, 120, 1455, 285));

  QLabel* status =
      textLabel(this, "Label1", kSearchingText, twipsRect(120, 2400, 7935, 1095), paletteColor(12));
  setDesignFont(*status, {DesignFace::sansSerif, 9.75, true});
  QLabel* namesake =
      textLabel(this, "Label2", kNamesakeText, twipsRect(120, 3540, 7935, 855), QColor(0, 0, 128));
  QLabel* introduction = textLabel(this, "Label3", kIntroductionText,
                                   twipsRect(120, 4440, 7935, 1095), QColor(0, 128, 0));
  if (use == SeekerUse::update) {
    status->setText(kUpdatingText);
    namesake->hide();
    introduction->hide();
  }

  music_.playMusic("ZAX1.MID");
}

void ProgramSeekerWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (walkStarted_) return;
  walkStarted_ = true;
  // Once the window is up and painted.
  QTimer::singleShot(0, this, &ProgramSeekerWindow::buildProgramDatabase);
}

void ProgramSeekerWindow::closeEvent(QCloseEvent* event) {
  if (walking_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void ProgramSeekerWindow::reject() {
  if (!walking_) QDialog::reject();
}

void ProgramSeekerWindow::buildProgramDatabase() {
  walking_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  build_ = writeProgramList(scanRoots_, folder_, dialogs_,
                            [this](const ScanProgress& progress) { showProgress(progress); });
  // The last folder's own shortcuts come after its last report.
  showFound(build_.found, build_.found.size());
  QApplication::restoreOverrideCursor();
  walking_ = false;
  // A file that could not be written has had its message from the build.
  if (build_.saved) dialogs_.messageBox(kProgramDatabaseComplete);
  music_.stopMusic();
  accept();
}

void ProgramSeekerWindow::showProgress(const ScanProgress& progress) {
  showFound(progress.found, progress.count);
  QCoreApplication::processEvents();
}

void ProgramSeekerWindow::showFound(const std::vector<std::string>& found, std::size_t count) {
  for (auto shown = static_cast<std::size_t>(foundList_->count()); shown < count; ++shown) {
    foundList_->addItem(QFile::decodeName(found[shown].c_str()));
  }
  countLabel_->setText(QString::number(count));
}

}  // namespace zax
