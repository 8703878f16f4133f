// The aircraft module's sound: the four streams, the sound-enabled flag and cue playing.
#pragma once

#include <cstdint>

namespace jet {

// Streams: 0 panel clicks and handles, 1 systems loops and horns, 2 callouts and GPWS,
// 3 flap motor and wipers. Handles are 0 until the streams are created.
enum AudioStream : int32_t { kPanelStream = 0, kLoopStream = 1, kCalloutStream = 2, kMotorStream = 3 };
extern uint32_t audio_streams[4];
// Cues play only while this is set.
extern uint8_t sound_enabled;

// Plays `cue` on `stream` at `volume` (no check of sound_enabled: callers gate); returns the
// sound handle.
uint32_t play_cue(int32_t stream, const char* cue, double volume);
// Destroys the four streams (handles 0 included), index 0 to 3.
void destroy_audio_streams();

}  // namespace jet
