// State file and immediate-alignment snapshot.
#pragma once

#include <cstddef>

// Size of the state file: two words, three 336-byte unit blocks and the unused ends.
constexpr size_t kStateFileBytes = 1528;

// Sets the state and snapshot paths from the data set name (null or empty: the defaults).
void SetDataFileNames(const char* data_set);
// 0 ok, 1 failed.
int StateFileLoad();
int StateFileSave();
void SnapshotSave();
void SnapshotLoad();
