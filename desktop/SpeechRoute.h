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

#include <chrono>
#include <optional>
#include <string>

namespace zax {

enum class SpeechWay {
  none,       ///< nothing to do now: spoken, waiting, or nobody to speak it
  bus,        ///< hand it over the session bus (Speak)
  clipboard,  ///< put it on the clipboard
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
  /// on the clipboard while a started speech program may listen there.
  SpeechDelivery textToSpeak(std::string text) const;

  /// The bus answered at `now` the Speak of `text`. Nothing more when it was
  /// spoken; the clipboard when the owner refused it, or when a started
  /// speech program that is not on the bus runs; waiting while one just
  /// started may still come onto the bus (only the newest text waits: a
  /// newer one would cut it off anyway).
  SpeechDelivery busAnswered(BusAnswer answer, std::string text, Time now);

  /// The speech program's name got an owner: a waiting text goes over the bus.
  SpeechDelivery speakerAppeared();

  /// When the waiting text stops waiting; nothing when none waits.
  std::optional<Time> waitingUntil() const;

  /// At `now`: a waiting text whose wait is over goes to the clipboard.
  SpeechDelivery waitOver(Time now);

 private:
  bool onBus_;
  std::optional<Time> startedAt_;  // when the program started a speech program
  bool speakerSeen_ = false;       // a speaker was on the bus since then
  std::optional<std::string> waiting_;
};

}  // namespace zax
