#pragma once
// A diagnostic: with OMNIZAX_FACE_TIMING set in the environment, the chat
// window tells on standard error each time its face starts or stops
// talking, as "face-timing talking NS" or "face-timing resting NS", NS the
// steady clock's nanoseconds, which every process of the machine shares.
// The end-to-end test compares them with when the sound was heard.

namespace zax {

class FaceTimingLog {
 public:
  /// On when OMNIZAX_FACE_TIMING is set.
  FaceTimingLog();

  /// A face tick drew the face talking or resting; tells a change.
  void faceShown(bool talking);

 private:
  bool on_ = false;
  bool talking_ = false;
};

}  // namespace zax
