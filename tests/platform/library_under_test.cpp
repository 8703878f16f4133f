// A small library for the loader tests to open in place of the sound engine.
extern "C" __attribute__((visibility("default"))) int FS2_AUDIO_GET_DEVICE_COUNT() {
    return 3;
}
extern "C" __attribute__((visibility("default"))) int FS2_AUDIO_INITIALIZE() {
    return 1;
}
