// The sound engine library's exported entry points: their names, in the order the aircraft module
// resolves them, and their function-pointer types, shared by the module's binding and the stand-in.
//
// Conventions of every entry point:
//   - C linkage, the platform's default calling convention (cdecl on 32-bit Windows, so the export
//     table carries the plain names that GetProcAddress looks up);
//   - streams, sounds and cue lists are 32-bit handles, 0 = none; handle 0 is accepted everywhere and
//     does nothing;
//   - volumes and positions are floats; flags are 32-bit integers;
//   - cue names and list entries are 8-bit strings, the bank paths of the engine start 16-bit strings
//     (each character of the path widened on its own).
//
// Signatures (entry point: result (arguments)):
//   FS2_AUDIO_INITIALIZE_AUDIO_ENGINE     i32 (const u16* settings_path, const u16* wave_bank_path,
//                                              const u16* sound_bank_path, ErrorCallback callback)
//                                         starts the engine; failures reach the caller only through
//                                         callback(error_bit, error_code)
//   FS2_AUDIO_INITIALIZE_ENGINE_W_IMAGES  i32 (const void* settings, u32 settings_bytes, const void*
//   wave_bank,
//                                              u32 wave_bank_bytes, const void* sound_bank,
//                                              u32 sound_bank_bytes, ErrorCallback callback)
//                                         the same from bank images in memory
//   FS2_AUDIO_GET_DEVICE_COUNT            i32 ()
//   FS2_AUDIO_GET_DEVICE_NAME_A           const char* (i32 device)
//   FS2_AUDIO_PAUSE_ENGINE                i32 (i32 pause)                 1 pause, 0 resume
//   FS2_AUDIO_GET_VOLUME                  float ()                        master volume
//   FS2_AUDIO_SET_VOLUME                  i32 (float volume)
//   FS2_AUDIO_CREATE_STREAM               Handle (i32 device)
//   FS2_AUDIO_DESTROY_STREAM              void (Handle stream)
//   FS2_AUDIO_PAUSE_STREAM                i32 (Handle stream, i32 pause)  1 pause, 0 resume
//   FS2_AUDIO_GET_STREAM_VOLUME           float (Handle stream)
//   FS2_AUDIO_SET_STREAM_VOLUME           float (Handle stream, float volume)   the volume now set
//   FS2_AUDIO_SET_STREAM_POSITION         i32 (Handle stream, float x, float y, float z)
//   FS2_AUDIO_PLAY_SOUND                  Handle (Handle stream, const char* cue, float x, float y, float z,
//                                                 float volume)         a sound handle for a later stop
//   FS2_AUDIO_IS_SOUND_PLAYING            i32 (Handle sound)
//   FS2_AUDIO_STOP_SOUND                  void (Handle sound, i32 flag)   1 for the horns, trim, flap motor
//                                                                         and other loops, 0 for the wipers
//   FS2_AUDIO_PAUSE_SOUND                 i32 (Handle sound, i32 pause)
//   FS2_AUDIO_GET_SOUND_VOLUME            float (Handle sound)
//   FS2_AUDIO_SET_SOUND_VOLUME            i32 (Handle sound, float volume)
//   FS2_AUDIO_GET_CUE_VARIABLE            float (Handle sound, const char* variable)
//   FS2_AUDIO_SET_CUE_VARIABLE            i32 (Handle sound, const char* variable, float value)
//   FS2_AUDIO_ADD_TO_QUE                  void (Handle stream, const char* cue, float volume)
//   FS2_AUDIO_ADD_LIST_TO_QUE             void (Handle stream, Handle list)
//   FS2_AUDIO_PRIORITY_ADD_TO_QUE         void (Handle stream, const char* cue, float volume)
//   FS2_AUDIO_PRIORITY_LIST_TO_QUE        void (Handle stream, Handle list)
//   FS2_AUDIO_EMPTY_QUE                   void (Handle stream)
//   FS2_AUDIO_IS_QUE_PLAYING              i32 (Handle stream)
//   FS2_AUDIO_CREATE_LIST                 Handle ()
//   FS2_AUDIO_DESTROY_LIST                void (Handle list)
//   FS2_AUDIO_APPEND_LIST                 void (Handle list, const char* cue)
//   FS2_AUDIO_CLEAR_LIST                  void (Handle list)
#pragma once

#include <cstdint>

#if defined(_WIN32)
#define FS2AUDIO_CALL __cdecl
#define FS2AUDIO_EXPORT __declspec(dllexport)
#else
#define FS2AUDIO_CALL
#define FS2AUDIO_EXPORT __attribute__((visibility("default")))
#endif

namespace fs2audio {

using Handle = uint32_t;

// The library's file name as the module loads it.
inline constexpr const char* kLibraryName = "FS2AUDIO.DLL";

// Called by the engine with an error bit (which stage failed) and the code of the failure.
using ErrorCallback = int32_t(FS2AUDIO_CALL*)(int32_t error_bit, int32_t error_code);

using InitializeAudioEngineFn = int32_t(FS2AUDIO_CALL*)(const uint16_t* settings_path,
                                                        const uint16_t* wave_bank_path,
                                                        const uint16_t* sound_bank_path,
                                                        ErrorCallback callback);
using InitializeEngineWImagesFn = int32_t(FS2AUDIO_CALL*)(const void* settings, uint32_t settings_bytes,
                                                          const void* wave_bank, uint32_t wave_bank_bytes,
                                                          const void* sound_bank, uint32_t sound_bank_bytes,
                                                          ErrorCallback callback);
using GetDeviceCountFn = int32_t(FS2AUDIO_CALL*)();
using GetDeviceNameAFn = const char*(FS2AUDIO_CALL*)(int32_t device);
using PauseEngineFn = int32_t(FS2AUDIO_CALL*)(int32_t pause);
using GetVolumeFn = float(FS2AUDIO_CALL*)();
using SetVolumeFn = int32_t(FS2AUDIO_CALL*)(float volume);
using CreateStreamFn = Handle(FS2AUDIO_CALL*)(int32_t device);
using DestroyStreamFn = void(FS2AUDIO_CALL*)(Handle stream);
using PauseStreamFn = int32_t(FS2AUDIO_CALL*)(Handle stream, int32_t pause);
using GetStreamVolumeFn = float(FS2AUDIO_CALL*)(Handle stream);
using SetStreamVolumeFn = float(FS2AUDIO_CALL*)(Handle stream, float volume);
using SetStreamPositionFn = int32_t(FS2AUDIO_CALL*)(Handle stream, float x, float y, float z);
using PlaySoundFn = Handle(FS2AUDIO_CALL*)(Handle stream, const char* cue, float x, float y, float z,
                                           float volume);
using IsSoundPlayingFn = int32_t(FS2AUDIO_CALL*)(Handle sound);
using StopSoundFn = void(FS2AUDIO_CALL*)(Handle sound, int32_t flag);
using PauseSoundFn = int32_t(FS2AUDIO_CALL*)(Handle sound, int32_t pause);
using GetSoundVolumeFn = float(FS2AUDIO_CALL*)(Handle sound);
using SetSoundVolumeFn = int32_t(FS2AUDIO_CALL*)(Handle sound, float volume);
using GetCueVariableFn = float(FS2AUDIO_CALL*)(Handle sound, const char* variable);
using SetCueVariableFn = int32_t(FS2AUDIO_CALL*)(Handle sound, const char* variable, float value);
using AddToQueFn = void(FS2AUDIO_CALL*)(Handle stream, const char* cue, float volume);
using AddListToQueFn = void(FS2AUDIO_CALL*)(Handle stream, Handle list);
using PriorityAddToQueFn = void(FS2AUDIO_CALL*)(Handle stream, const char* cue, float volume);
using PriorityListToQueFn = void(FS2AUDIO_CALL*)(Handle stream, Handle list);
using EmptyQueFn = void(FS2AUDIO_CALL*)(Handle stream);
using IsQuePlayingFn = int32_t(FS2AUDIO_CALL*)(Handle stream);
using CreateListFn = Handle(FS2AUDIO_CALL*)();
using DestroyListFn = void(FS2AUDIO_CALL*)(Handle list);
using AppendListFn = void(FS2AUDIO_CALL*)(Handle list, const char* cue);
using ClearListFn = void(FS2AUDIO_CALL*)(Handle list);

// Entry points by index, in resolution order.
enum Entry : uint32_t {
    kInitializeAudioEngine,
    kInitializeEngineWImages,
    kGetDeviceCount,
    kGetDeviceNameA,
    kPauseEngine,
    kGetVolume,
    kSetVolume,
    kCreateStream,
    kDestroyStream,
    kPauseStream,
    kGetStreamVolume,
    kSetStreamVolume,
    kSetStreamPosition,
    kPlaySound,
    kIsSoundPlaying,
    kStopSound,
    kPauseSound,
    kGetSoundVolume,
    kSetSoundVolume,
    kGetCueVariable,
    kSetCueVariable,
    kAddToQue,
    kAddListToQue,
    kPriorityAddToQue,
    kPriorityListToQue,
    kEmptyQue,
    kIsQuePlaying,
    kCreateList,
    kDestroyList,
    kAppendList,
    kClearList,
    kEntryCount,
};

inline constexpr const char* kEntryNames[kEntryCount] = {
    "FS2_AUDIO_INITIALIZE_AUDIO_ENGINE",
    "FS2_AUDIO_INITIALIZE_ENGINE_W_IMAGES",
    "FS2_AUDIO_GET_DEVICE_COUNT",
    "FS2_AUDIO_GET_DEVICE_NAME_A",
    "FS2_AUDIO_PAUSE_ENGINE",
    "FS2_AUDIO_GET_VOLUME",
    "FS2_AUDIO_SET_VOLUME",
    "FS2_AUDIO_CREATE_STREAM",
    "FS2_AUDIO_DESTROY_STREAM",
    "FS2_AUDIO_PAUSE_STREAM",
    "FS2_AUDIO_GET_STREAM_VOLUME",
    "FS2_AUDIO_SET_STREAM_VOLUME",
    "FS2_AUDIO_SET_STREAM_POSITION",
    "FS2_AUDIO_PLAY_SOUND",
    "FS2_AUDIO_IS_SOUND_PLAYING",
    "FS2_AUDIO_STOP_SOUND",
    "FS2_AUDIO_PAUSE_SOUND",
    "FS2_AUDIO_GET_SOUND_VOLUME",
    "FS2_AUDIO_SET_SOUND_VOLUME",
    "FS2_AUDIO_GET_CUE_VARIABLE",
    "FS2_AUDIO_SET_CUE_VARIABLE",
    "FS2_AUDIO_ADD_TO_QUE",
    "FS2_AUDIO_ADD_LIST_TO_QUE",
    "FS2_AUDIO_PRIORITY_ADD_TO_QUE",
    "FS2_AUDIO_PRIORITY_LIST_TO_QUE",
    "FS2_AUDIO_EMPTY_QUE",
    "FS2_AUDIO_IS_QUE_PLAYING",
    "FS2_AUDIO_CREATE_LIST",
    "FS2_AUDIO_DESTROY_LIST",
    "FS2_AUDIO_APPEND_LIST",
    "FS2_AUDIO_CLEAR_LIST",
};

}  // namespace fs2audio
