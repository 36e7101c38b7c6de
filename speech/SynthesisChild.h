// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// libespeak-ng in a child process of its own, so that a text on which the
// library breaks down (it has smashed its own stack on some) ends that
// child, not the speech program: the text is dropped, a new child is
// started, and the next text is spoken.
//
// The child is the speech program itself, started again with
// kSynthesisChildOption; the two talk over a socket pair, the child's end
// as its descriptor kSynthesisChildDescriptor: a text to say, then the
// child's samples and words, then its end. A text cut off is told to stop
// between two pieces of sound.

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "Synthesis.h"

namespace cliptalk {

/// The option that makes the speech program a synthesis child.
inline constexpr const char* kSynthesisChildOption = "--synthesis-child";
/// The child's end of the socket pair.
inline constexpr int kSynthesisChildDescriptor = 3;

/// The child's work: says each text the parent sends over `descriptor`
/// through espeak-ng in this process, until the parent goes. Its exit status.
int runSynthesisChild(int descriptor = kSynthesisChildDescriptor);

/// Synthesis in a child process, `program` run with kSynthesisChildOption.
/// Used from one thread at a time.
class ChildSynthesis final : public Synthesis {
 public:
  explicit ChildSynthesis(std::filesystem::path program);
  ~ChildSynthesis() override;
  ChildSynthesis(const ChildSynthesis&) = delete;
  ChildSynthesis& operator=(const ChildSynthesis&) = delete;

  /// Starts the child when none runs. 0 or less when it cannot be started,
  /// or when its synthesizer cannot start (then it is not tried again).
  int sampleRate() override;
  /// Failed when the child dies, or stays silent for
  /// kSynthesisChildSilenceMs, on the text (it is ended then); a new child
  /// is started for the next text.
  SynthesisEnd synthesize(std::string_view utf8, const Voice& voice,
                          SynthesisListener& listener) override;

  /// The process id of the child running now (0 for none), for tests.
  pid_t child() const { return child_; }

 private:
  bool start();
  void end();

  std::filesystem::path program_;
  int socket_ = -1;
  pid_t child_ = 0;
  int sampleRate_ = 0;
  bool cannotStart_ = false;
};

/// How long a child may make nothing of a text before it counts as hung.
inline constexpr int kSynthesisChildSilenceMs = 10'000;

}  // namespace cliptalk
