#pragma once
// The speech program on the session D-Bus, as speech/README.md describes
// it: it takes texts to speak and a request to close, and whoever shows
// the speaker (a talking face) listens to its signals. And the name of its
// menu entry, which Omni ZAX starts it from.

namespace cliptalk {

/// The file of the menu entry that our speech program's installer (and the
/// program itself, with --write-desktop-entries) writes: the only entry
/// Omni ZAX starts the speech program from at start-up.
inline constexpr const char* kProgramEntryFile = "cliptalk.desktop";

}  // namespace cliptalk

namespace cliptalk::bus {

inline constexpr const char* kService = "org.example.ClipTalk";
inline constexpr const char* kPath = "/ClipTalk";
inline constexpr const char* kInterface = "org.example.ClipTalk.Speech";

/// Speak(s text): speaks the text as one put on the clipboard, leaving the
/// clipboard alone.
inline constexpr const char* kSpeak = "Speak";
/// The most characters (UTF-16 units) a text handed to Speak may hold:
/// twice the longest line the chat takes (32,767 characters). A longer one
/// is refused with kTextTooLong.
inline constexpr int kLongestSpokenText = 65'536;
/// The error a Speak of a longer text is answered with.
inline constexpr const char* kTextTooLong = "org.example.ClipTalk.Error.TextTooLong";
/// Quit(): closes the speech program as its window's closing does.
inline constexpr const char* kQuit = "Quit";

/// SoundStarted(u utterance): the text's sound begins to be heard.
inline constexpr const char* kSoundStarted = "SoundStarted";
/// WordHeard(u utterance, u charOffset, u charLength): a word begins to be heard.
inline constexpr const char* kWordHeard = "WordHeard";
/// SoundEnded(u utterance, b cutOff): the sound has been heard to its end, or cut off.
inline constexpr const char* kSoundEnded = "SoundEnded";
/// Closing(): the speech program is closing by choice (its window closed,
/// or Quit), just before it gives up its name; one that dies sends nothing.
inline constexpr const char* kClosing = "Closing";

}  // namespace cliptalk::bus
