// Pieces the native stand-in's areas share with each other: the per-area reset hooks.
#pragma once

namespace plat::native {

void reset_clock();
void reset_fsuipc();
void reset_library();
void reset_registry();
void reset_message_boxes();
void reset_windows();
void reset_mapping();
void reset_files();
void reset_keyboard();

}  // namespace plat::native
