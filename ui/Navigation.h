// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// What a window asks of the program around it: another window shown, one
// of them left for the next, or the end. The desktop session does each of
// these; a window is given one at its making, beside what it works with.

#include <string>

#include "persons/PersonLifeCycle.h"

class QWidget;

namespace zax {

class Navigation {
 public:
  virtual ~Navigation() = default;

  /// The first-run setup has ended: its window goes and the start-up goes
  /// on to the main menu. `firstRun` when it ended through Continue Setup:
  /// greetings are longer until the chat window has given its own.
  virtual void firstRunSetupDone(bool firstRun) = 0;

  /// The main menu hides and the new-person window opens.
  virtual void openNewPerson() = 0;
  /// The new-person window has closed: the chat opens for the person it
  /// started, or the main menu shows again.
  virtual void newPersonClosed(bool personStarted) = 0;
  /// Loads a person from the main menu and, when loaded, opens the chat.
  virtual void loadPersonFromMainMenu() = 0;

  /// The chat window closes and opens afresh for the person now in the chat
  /// (one loaded from its File menu).
  virtual void reopenChat() = 0;
  /// Leaves the chat window as the exit chose, back to the main menu.
  virtual void leaveChat(ExitChoice choice) = 0;

  /// The face settings, centred on the chat window, until OK.
  virtual void showFaceSettings() = 0;
  /// The face settings changed: the chat window's face shows them.
  virtual void faceSettingsChanged() = 0;
  /// The teach window over the chat window until it closes, for the input
  /// line `teachInput`; teachReply, the reply it stored ("" when none).
  virtual std::string showTeachWindow(const std::string& teachInput) = 0;
  /// The knowledge editor until it closes; its working copy is deleted then.
  virtual void showKnowledgeEditor() = 0;
  /// The program seeker, with its update texts, rebuilds PROGRAMS.DAT.
  virtual void updateProgramList() = 0;
  /// The about window, centred on `over`, until OK.
  virtual void showAbout(QWidget& over) = 0;
  /// The help: its tune, and the help file opened through the shell.
  virtual void openHelp() = 0;

  /// Ends the program at once with `status`, saving nothing.
  virtual void endProgram(int status) = 0;
};

}  // namespace zax
