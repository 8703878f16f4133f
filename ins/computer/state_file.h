// State file and immediate-alignment snapshot.
#pragma once

// Sets the state and snapshot paths from the data set name (null or empty: the defaults).
void SetDataFileNames(const char* data_set);
// 0 ok, 1 failed.
int StateFileLoad();
int StateFileSave();
void SnapshotSave();
void SnapshotLoad();
