// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// Which way a spoken text takes to the speech program. Our speech program
// takes texts on the session bus and leaves the user's clipboard alone; a
// speech program that does not answer there (one without a session bus, or
// another program in its place, found through PROGRAMS.DAT) takes them from
// the clipboard. With no speech program at all a text goes nowhere: the
// user's clipboard is never overwritten for nobody.
//
// A speech program runs when the bus name's owner answers, or when the
// program started one (a started one that has since been on the bus and
// left has ended). One just started may take a moment to come onto the bus:
// a text meanwhile waits for it, for a bounded time.
//
// A speech program that leaves the bus without closing by choice (killed,
// out of memory) is started again at the next text, a few times a session
// at most, so that the persona does not fall silent for good.

#include <chrono>
#include <optional>
#include <string>

namespace zax {

enum class SpeechWay {
  none,       ///< nothing to do now: spoken, waiting, or nobody to speak it
  bus,        ///< hand it over the session bus (Speak)
  clipboard,  ///< put it on the clipboard
  restart,    ///< start the speech program again, then hand it over the bus
};

/// What became of a text handed over the bus.
enum class BusAnswer {
  spoken,     ///< the speech program took it
  noSpeaker,  ///< nobody owns the speech program's name, or the bus is gone
  refused,    ///< the name's owner does not take Speak, or did not answer in time
};

/// How long a speech program the program started may take to come onto the
/// session bus before its texts go to the clipboard instead.
inline constexpr std::chrono::milliseconds kSpeechProgramStartWait{5000};

/// How often a session starts again a speech program that went away.
inline constexpr int kMostSpeechProgramRestarts = 3;

/// A text and the way it takes now.
struct SpeechDelivery {
  SpeechWay way = SpeechWay::none;
  std::string text;
  bool operator==(const SpeechDelivery&) const = default;
};

class SpeechRoute {
 public:
  using Time = std::chrono::steady_clock::time_point;

  /// `onBus`: whether the session bus was reached.
  explicit SpeechRoute(bool onBus) : onBus_(onBus) {}

  /// The program started a speech program at `now`.
  void speechProgramStarted(Time now);

  /// A text to speak: over the bus first when there is one; without a bus,
  /// on the clipboard while a started speech program may listen there;
  /// after the speech program went away, a restart first while restarts
  /// are left (the caller tells speechProgramStarted() when it started one).
  SpeechDelivery textToSpeak(std::string text);

  /// The bus answered at `now` the Speak of `text`. Nothing more when it was
  /// spoken; the clipboard when the owner refused it, or when a started
  /// speech program that is not on the bus runs; waiting while one just
  /// started may still come onto the bus (only the newest text waits: a
  /// newer one would cut it off anyway).
  SpeechDelivery busAnswered(BusAnswer answer, std::string text, Time now);

  /// The speech program's name got an owner: a waiting text goes over the bus.
  SpeechDelivery speakerAppeared();

  /// The speech program's name lost its owner: `byChoice` when it said it
  /// was closing (its window closed, or asked to quit), else it died.
  void speakerLeft(bool byChoice);

  /// When the waiting text stops waiting; nothing when none waits.
  std::optional<Time> waitingUntil() const;

  /// At `now`: a waiting text whose wait is over goes to the clipboard.
  SpeechDelivery waitOver(Time now);

 private:
  bool onBus_;
  std::optional<Time> startedAt_;  // when the program started a speech program
  bool speakerSeen_ = false;       // a speaker was on the bus since then
  bool speakerLost_ = false;       // it went away without closing by choice
  int restarts_ = 0;
  std::optional<std::string> waiting_;
};

}  // namespace zax
