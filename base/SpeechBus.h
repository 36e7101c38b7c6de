#pragma once
// The speech program on the session D-Bus, as speech/README.md describes
// it: it takes texts to speak, and whoever shows the speaker (a talking
// face) listens to its signals.

namespace cliptalk::bus {

inline constexpr const char* kService = "org.example.ClipTalk";
inline constexpr const char* kPath = "/ClipTalk";
inline constexpr const char* kInterface = "org.example.ClipTalk.Speech";

/// Speak(s text): speaks the text as one put on the clipboard, leaving the
/// clipboard alone.
inline constexpr const char* kSpeak = "Speak";

/// SoundStarted(u utterance): the text's sound begins to be heard.
inline constexpr const char* kSoundStarted = "SoundStarted";
/// WordHeard(u utterance, u charOffset, u charLength): a word begins to be heard.
inline constexpr const char* kWordHeard = "WordHeard";
/// SoundEnded(u utterance, b cutOff): the sound has been heard to its end, or cut off.
inline constexpr const char* kSoundEnded = "SoundEnded";

}  // namespace cliptalk::bus
