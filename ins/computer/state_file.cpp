// State file and snapshot. Not built yet: the routines exist with their final signatures and do
// nothing.
#include "ins/computer/state_file.h"

void SetDataFileNames(const char* data_set) {
    (void)data_set;
}
int StateFileLoad() {
    return 1;
}
int StateFileSave() {
    return 1;
}
void SnapshotSave() {}
void SnapshotLoad() {}
