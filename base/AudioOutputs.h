#pragma once
// Which sound output this machine offers: the desktop's sound server
// (PulseAudio, or PipeWire's PulseAudio service), the ALSA sound card, or
// nothing at all. Asked without connecting, so a machine without sound
// gets no delay and no message.

namespace zax {

enum class AudioOutput { pulseAudio, alsa, none };

/// PulseAudio when a server is named (PULSE_SERVER) or its socket lies in
/// the runtime folder; ALSA when the kernel lists a sound card; else none.
AudioOutput availableAudioOutput();

}  // namespace zax
