#pragma once
// The speech program's window, "Clip&Talk 2.0": it speaks every new text
// put on the clipboard and shows the last one, with a replay button and
// the voice's rate and volume.

#include <QString>
#include <QWidget>
#include <functional>

#include "SpeechEngine.h"
#include "qtshared/KeptSettings.h"

class QLabel;
class QPushButton;
class QSlider;

namespace cliptalk {

inline constexpr const char* kWindowTitle = "Clip&Talk 2.0";

/// How much of the last text the window shows: the beginning of a longer
/// one, marked as cut.
inline constexpr int kShownCharacters = 3000;

class ClipTalkWindow final : public QWidget {
  Q_OBJECT

 public:
  /// Speaks through `engine` (which applies the dictionary), with the
  /// voice kept in `voiceSettings`; a change of it is kept there at once.
  ClipTalkWindow(SpeechEngine& engine, zax::KeptSettings& voiceSettings, QWidget* parent = nullptr);

  /// Speaks `text`, a new clipboard text or one handed over the session
  /// bus, cutting off the text being spoken, and shows its beginning. Blank
  /// texts are passed over; the clipboard is left as it is.
  void speak(const QString& text);

  /// The voice the sliders set.
  Voice voice() const;

 signals:
  /// A new clipboard text arrived (before it is spoken).
  void clipboardTextArrived();
  /// The user asked for the dictionary editor.
  void dictionaryEditorWanted();
  /// The window was closed.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void clipboardChanged();
  void replay();
  /// A slider's value is kept once the user has let go of it.
  void keepWhenSet(QSlider* slider, const zax::Kept<int>& setting);

  SpeechEngine& engine_;
  zax::KeptSettings& settings_;
  QString lastText_;
  QLabel* lastTextLabel_;
  QPushButton* replayButton_;
  QSlider* rateSlider_;
  QSlider* volumeSlider_;
};

}  // namespace cliptalk
