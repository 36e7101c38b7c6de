// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#include "SynthesisChild.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

extern char** environ;

namespace cliptalk {
namespace {

// What goes over the socket: one byte of kind, then its fixed fields, all
// in the machine's own byte order (both ends are the same program).
//   parent to child: text (rate, volume, length, the bytes), stop
//   child to parent: ready (sample rate), samples (count, the samples),
//                    word (audio ms, text position, length), done
enum class Kind : char {
  text = 'T',
  stop = 'C',
  ready = 'R',
  samples = 'S',
  word = 'W',
  done = 'D',
};

// The samples of one piece, and of a text's request, are read whole; a
// piece never holds more than this (the synthesizer's are about 50 ms).
constexpr std::uint32_t kMostSamplesAPiece = 1 << 20;

// How much sound the child may have sent ahead of what is being heard. The
// child makes sound far faster than it is played; what it sent ahead is
// dropped when a new text cuts in, and read first. A few pieces keep the
// sound flowing (the system doubles this).
constexpr int kSentAheadBytes = 8 * 1024;

bool sendAll(int socket, const void* data, std::size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t sent = ::send(socket, bytes, size, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes += sent;
    size -= static_cast<std::size_t>(sent);
  }
  return true;
}

// Reads `size` bytes; false at the end of the stream, on an error, or when
// nothing came for `silenceMs` (-1: wait as long as it takes).
bool readAll(int socket, void* data, std::size_t size, int silenceMs = -1) {
  char* bytes = static_cast<char*>(data);
  while (size > 0) {
    pollfd ready{socket, POLLIN, 0};
    const int polled = ::poll(&ready, 1, silenceMs);
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) return false;
    const ssize_t got = ::recv(socket, bytes, size, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

template <typename... Fields>
bool sendMessage(int socket, Kind kind, const Fields&... fields) {
  char message[1 + (sizeof(Fields) + ... + 0)];
  message[0] = static_cast<char>(kind);
  std::size_t at = 1;
  ((std::memcpy(message + at, &fields, sizeof fields), at += sizeof fields), ...);
  return sendAll(socket, message, sizeof message);
}

template <typename... Fields>
bool readFields(int socket, int silenceMs, Fields&... fields) {
  return (readAll(socket, &fields, sizeof fields, silenceMs) && ...);
}

// The child's listener: each piece and word goes to the parent at once; a
// stop from the parent (or its going) ends the text between two pieces.
class ParentListener final : public SynthesisListener {
 public:
  explicit ParentListener(int socket) : socket_(socket) {}

  bool takeSamples(const std::int16_t* samples, int count) override {
    if (stopped_) return false;
    const auto n = static_cast<std::uint32_t>(count);
    if (!sendMessage(socket_, Kind::samples, n) ||
        !sendAll(socket_, samples, n * sizeof(std::int16_t))) {
      parentGone = stopped_ = true;
      return false;
    }
    pollfd waiting{socket_, POLLIN, 0};
    if (::poll(&waiting, 1, 0) > 0) {
      // While a text is said, the parent sends nothing but its stop.
      char kind = 0;
      if (::recv(socket_, &kind, 1, 0) != 1) parentGone = true;
      stopped_ = true;
    }
    return !stopped_;
  }

  void takeWord(int audioMs, int textPosition, int length) override {
    if (!stopped_ && !sendMessage(socket_, Kind::word, audioMs, textPosition, length)) {
      parentGone = stopped_ = true;
    }
  }

  bool parentGone = false;

 private:
  int socket_;
  bool stopped_ = false;
};

}  // namespace

int runSynthesisChild(int socket) {
  EspeakSynthesis synthesis;
  const std::int32_t rate = synthesis.sampleRate();
  if (!sendMessage(socket, Kind::ready, rate) || rate <= 0) return 1;
  for (;;) {
    char kind = 0;
    if (!readAll(socket, &kind, 1)) return 0;             // the parent has gone
    if (kind == static_cast<char>(Kind::stop)) continue;  // for a text already done
    Voice voice;
    std::uint32_t length = 0;
    if (kind != static_cast<char>(Kind::text) ||
        !readFields(socket, -1, voice.wordsPerMinute, voice.volume, length)) {
      return 1;
    }
    std::string text(length, '\0');
    if (!readAll(socket, text.data(), length)) return 1;
    ParentListener parent(socket);
    synthesis.synthesize(text, voice, parent);
    if (parent.parentGone || !sendMessage(socket, Kind::done)) return 0;
  }
}

ChildSynthesis::ChildSynthesis(std::filesystem::path program) : program_(std::move(program)) {}

ChildSynthesis::~ChildSynthesis() { end(); }

bool ChildSynthesis::start() {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
  ::setsockopt(ends[1], SOL_SOCKET, SO_SNDBUF, &kSentAheadBytes, sizeof kSentAheadBytes);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], kSynthesisChildDescriptor);
  // Nothing else of ours (the display, the session bus) goes to the child.
  posix_spawn_file_actions_addclosefrom_np(&actions, kSynthesisChildDescriptor + 1);
  const std::string program = program_.string();
  char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(kSynthesisChildOption),
                       nullptr};
  pid_t child = 0;
  const int failed = ::posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  if (failed != 0) {
    ::close(ends[0]);
    return false;
  }
  socket_ = ends[0];
  child_ = child;
  char kind = 0;
  std::int32_t rate = 0;
  if (!readFields(socket_, kSynthesisChildSilenceMs, kind) ||
      kind != static_cast<char>(Kind::ready) ||
      !readFields(socket_, kSynthesisChildSilenceMs, rate) || rate <= 0) {
    end();
    return false;
  }
  sampleRate_ = rate;
  return true;
}

void ChildSynthesis::end() {
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
  if (child_ > 0) {
    ::kill(child_, SIGKILL);
    while (::waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  child_ = 0;
}

int ChildSynthesis::sampleRate() {
  if (child_ == 0 && !cannotStart_ && !start()) {
    // A synthesizer that cannot start will not start the next time either.
    cannotStart_ = true;
    sampleRate_ = -1;
  }
  return sampleRate_;
}

SynthesisEnd ChildSynthesis::synthesize(std::string_view utf8, const Voice& voice,
                                        SynthesisListener& listener) {
  if (sampleRate() <= 0) return SynthesisEnd::failed;
  const auto length = static_cast<std::uint32_t>(utf8.size());
  const auto breakDown = [this] {
    end();
    sampleRate();  // the next text finds a child ready
    return SynthesisEnd::failed;
  };
  if (!sendMessage(socket_, Kind::text, voice.wordsPerMinute, voice.volume, length) ||
      !sendAll(socket_, utf8.data(), utf8.size())) {
    return breakDown();
  }
  bool cutOff = false;
  std::vector<std::int16_t> piece;
  for (;;) {
    char kind = 0;
    if (!readFields(socket_, kSynthesisChildSilenceMs, kind)) return breakDown();
    switch (static_cast<Kind>(kind)) {
      case Kind::done: return cutOff ? SynthesisEnd::cutOff : SynthesisEnd::completed;
      case Kind::samples: {
        std::uint32_t count = 0;
        if (!readFields(socket_, kSynthesisChildSilenceMs, count) || count > kMostSamplesAPiece) {
          return breakDown();
        }
        piece.resize(count);
        if (!readAll(socket_, piece.data(), count * sizeof(std::int16_t),
                     kSynthesisChildSilenceMs)) {
          return breakDown();
        }
        // After a stop, what the child made meanwhile is dropped.
        if (!cutOff && !listener.takeSamples(piece.data(), static_cast<int>(count))) {
          cutOff = true;
          if (!sendMessage(socket_, Kind::stop)) return breakDown();
        }
        break;
      }
      case Kind::word: {
        std::int32_t audioMs = 0, textPosition = 0, wordLength = 0;
        if (!readFields(socket_, kSynthesisChildSilenceMs, audioMs, textPosition, wordLength)) {
          return breakDown();
        }
        if (!cutOff) listener.takeWord(audioMs, textPosition, wordLength);
        break;
      }
      default: return breakDown();
    }
  }
}

}  // namespace cliptalk
