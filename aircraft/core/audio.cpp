// Sound streams and cue playing through the bound audio library.
#include "aircraft/core/audio.h"

namespace jet {

uint32_t audio_streams[4] = {0, 0, 0, 0};
uint8_t sound_enabled = 0;

uint32_t play_cue(int32_t, const char*, double) { return 0; }
void destroy_audio_streams() {}

}  // namespace jet
