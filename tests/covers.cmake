# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
#
# Which sources each test is there to check. tools/mutate.py tries a fault
# planted in a source on every test that names the source here, and on the
# test program of the source's own folder (tests_engine for engine/...),
# which needs no line. One line a test:
#
#   zax_covers(TEST SOURCE...)
#
# TEST is a ctest test added in this folder (a Qt Test, D-Bus, X11, sound
# or end-to-end test; an X11 test's _without_window_manager twin comes
# with it), or a GoogleTest program (tests_app: all of its cases). A SOURCE
# is a path from the top of the tree, in one of the source folders that
# LAYERS.md lists, or such a folder ending in "/" for every source in it. Name what a fault would make the test fail on: a test that
# only passes through a source (a window shown on the way to another) does
# not name it. A new test gets its line here; `tools/mutate.py --list` shows
# what each source is tried on, and which sources no test names.

# Each line is checked as it is read: a test or a source that is not there
# stops the configuration, so the table cannot quietly drift from the tree.
function(zax_covers test)
  if(NOT TEST ${test} AND NOT TARGET ${test})
    message(FATAL_ERROR "tests/covers.cmake: there is no test or test program ${test}")
  endif()
  foreach(source ${ARGN})
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${source})
      message(FATAL_ERROR "tests/covers.cmake: ${test} names ${source}, which is not there")
    endif()
    string(REGEX REPLACE "/.*" "" folder ${source})
    if(NOT folder IN_LIST ZAX_LAYER_FOLDERS)
      message(FATAL_ERROR "tests/covers.cmake: ${test} names ${source}, "
                          "which lies in no source folder of LAYERS.md")
    endif()
  endforeach()
  list(JOIN ARGN " " sources)
  set_property(GLOBAL APPEND PROPERTY zax_covers_lines "${test} ${sources}")
endfunction()

# The windows' shared ground: the session, its host and the pieces every
# window is made of, gone through by the tests that walk from window to window.
set(window_session
  ui/DesktopSession.cpp ui/ActivationTracker.cpp ui/GuiHost.cpp ui/NewPersonWindow.cpp
  ui/DesignLook.cpp ui/FormControls.cpp ui/Pictures.cpp ui/StrokePainter.cpp ui/FirstPaint.cpp)

# The console runs the whole engine, person and knowledge code as the program.
zax_covers(tests_app engine/ persons/ knowledge/ launcher/ platform/LinuxShell.cpp
  platform/TaskLauncher.cpp platform/DetachedProcess.cpp platform/WorkingFolder.cpp)
zax_covers(tests_music platform/FluidSynthMusic.cpp platform/FluidSynthSetup.cpp)

# The windows on Qt's offscreen platform.
zax_covers(ChatAccessibility_qtest ui/ChatWindow.cpp ui/FaceView.cpp ui/ReplyDisplay.cpp
  ui/Accessibility.cpp)
zax_covers(ChatWindow_qtest ui/ChatWindow.cpp ui/ReplyDisplay.cpp ui/FaceView.cpp
  ui/FaceSettingsWindow.cpp ui/ProgramSettings.cpp ui/QtDialogs.cpp speechclient/VoiceListener.cpp
  ui/FaceTimingLog.cpp app/ChatPress.cpp desktop/FaceStep.cpp speechclient/VoiceFollower.cpp
  desktop/FaceSettings.cpp ui/PersonaWords.cpp ui/QuietSelection.cpp qtshared/Notices.cpp
  ${window_session})
zax_covers(FaceSettings_qtest ui/FaceSettingsWindow.cpp ui/ChatWindow.cpp ui/FaceView.cpp
  desktop/FaceSettings.cpp)
zax_covers(HelpViewer_qtest ui/HelpViewer.cpp app/Help.cpp)
zax_covers(KnowledgeEditorWindow_qtest ui/KnowledgeEditorWindow.cpp ui/ChatWindow.cpp
  qtshared/Notices.cpp)
zax_covers(MainMenu_qtest ui/MainMenuWindow.cpp ui/AboutWindow.cpp ui/ChatWindow.cpp
  desktop/MainMenuAnimation.cpp speechclient/SpeechProgram.cpp ${window_session})
zax_covers(PlayMusic_qtest ui/ChatWindow.cpp ui/MainMenuWindow.cpp ui/ProgramSettings.cpp
  platform/MusicSwitch.cpp)
zax_covers(ProgramSeekerWindow_qtest ui/ProgramSeekerWindow.cpp ui/ChatWindow.cpp
  ui/MainMenuWindow.cpp)
zax_covers(QtDialogs_qtest ui/QtDialogs.cpp)
zax_covers(SetupWindow_qtest ui/SetupWindow.cpp ui/MainMenuWindow.cpp desktop/SetupSteps.cpp
  desktop/SetupFiles.cpp)
zax_covers(TeachWindow_qtest ui/TeachWindow.cpp ui/ChatWindow.cpp ui/KnowledgeEditorWindow.cpp
  qtshared/EnterKey.cpp)
zax_covers(InstallerWindow_qtest setup/installer/InstallerWindow.cpp qtshared/Notices.cpp)
zax_covers(ClipTalkWindow_qtest speech/ClipTalkWindow.cpp speech/Dictionary.cpp
  speech/WavFileSink.cpp speech/SpeechEngine.cpp)
zax_covers(DictionaryEditor_qtest speech/DictionaryEditor.cpp speech/Dictionary.cpp)
zax_covers(ClipTalkSettings_qtest speech/ClipTalkWindow.cpp speech/ClipTalkSettings.cpp
  qtshared/KeptSettings.h)
zax_covers(ProgramSettings_qtest ui/ProgramSettings.cpp qtshared/KeptSettings.h)
zax_covers(DesktopMain_qtest ui/DesktopMain.cpp)
zax_covers(FrontWindow_qtest ui/FrontWindow.cpp)
zax_covers(ScreenReaders_qtest qtshared/ScreenReaders.cpp)
zax_covers(EnterKey_qtest qtshared/EnterKey.cpp)
zax_covers(MenuItems_qtest qtshared/MenuItems.cpp)
zax_covers(WindowsToScreenReaders_qtest qtshared/ScreenReaders.cpp ui/Accessibility.cpp)
zax_covers(SpeechHandOffWithoutBus_qtest speechclient/SpeechHandOff.cpp
  speechclient/SpeechRoute.cpp)

# On a session bus of their own.
zax_covers(SpeechSignals_dbustest speech/SpeechSignals.cpp speech/ClipTalkWindow.cpp
  speech/SoundEvents.cpp)
zax_covers(SpeechHandOff_dbustest speechclient/SpeechHandOff.cpp speechclient/SpeechRoute.cpp)
zax_covers(VoiceListener_dbustest speechclient/VoiceListener.cpp)
zax_covers(RunningCopy_dbustest ui/RunningCopy.cpp)

# On a real X display.
zax_covers(SpeechProgram_x11test speechclient/SpeechProgram.cpp platform/XdoWindowControl.cpp
  platform/SendKeys.cpp speech/ClipTalkWindow.cpp speech/main.cpp)
zax_covers(TerminalProgram_x11test platform/LinuxShell.cpp launcher/TerminalCommand.cpp
  launcher/ProgramPath.cpp)
zax_covers(WindowControl_x11test platform/XdoWindowControl.cpp platform/SendKeys.cpp)
zax_covers(WindowOwner_x11test platform/XdoWindowControl.cpp)
zax_covers(SoundHeard_x11test platform/FluidSynthMusic.cpp speech/DeviceSinks.cpp
  base/AudioOutputs.cpp)

# Whole programs, end to end: only for what shows nowhere else.
zax_covers(accessible_windows ui/Accessibility.cpp ui/FaceView.cpp ui/ReplyDisplay.cpp
  ui/ChatWindow.cpp ui/DesktopSession.cpp ui/FaceSettingsWindow.cpp ui/HelpViewer.cpp
  ui/KnowledgeEditorWindow.cpp ui/ProgramSeekerWindow.cpp ui/TeachWindow.cpp
  qtshared/ScreenReaders.cpp speech/ClipTalkWindow.cpp speech/DictionaryEditor.cpp)
zax_covers(reply_announced_by_orca ui/ReplyDisplay.cpp)
# What Orca says of a session: the one test that meets the desktop's own
# screen-reader watch, and hears the notices and the selection noise.
zax_covers(screen_reader_session_none ui/ScreenReaderWatch.cpp ui/PersonaWords.cpp
  ui/QuietSelection.cpp ui/HelpViewer.cpp ui/SetupWindow.cpp qtshared/Notices.cpp
  qtshared/EnterKey.cpp qtshared/MenuItems.cpp setup/installer/InstallerWindow.cpp)
zax_covers(speech_handoff_end_to_end speechclient/SpeechHandOff.cpp ui/QtClipboard.cpp)
zax_covers(desktop_end_to_end ui/DesktopMain.cpp)
zax_covers(zip_times_everywhere setup/tools/zip_package.cpp setup/PackZip.cpp)
# The desktop settings run alike but for the platform theme: the row whose
# theme lets Enter press a focused button stands for them all.
zax_covers(speech_exit_on_GNOME ui/MainMenuWindow.cpp speech/ClipTalkWindow.cpp speech/main.cpp)
zax_covers(ClipTalkWindow_qtest_on_GNOME speech/ClipTalkWindow.cpp)
zax_covers(weston_end_to_end speech/main.cpp ui/MainMenuWindow.cpp)
zax_covers(speech_crash_end_to_end speech/SynthesisChild.cpp speech/main.cpp
  speech/SpeechSignals.cpp)
zax_covers(first_run_end_to_end desktop/SetupPackage.cpp ui/SetupWindow.cpp
  setup/installer/SpeechInstall.cpp)

# For tools/mutate.py: one line a test, its name and then its sources.
get_property(lines GLOBAL PROPERTY zax_covers_lines)
list(JOIN lines "\n" lines)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/covered-sources.txt "${lines}\n")
