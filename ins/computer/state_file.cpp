// State file and snapshot. Not built yet: the routines exist with their final signatures and do
// nothing.
#include "ins/computer/state_file.h"

#include <cstdio>

#include "ins/computer/unit.h"
#include "ins/panels/data_set_name.h"

void SetDataFileNames(const char* data_set) {
    std::snprintf(ins_state.StatePath, sizeof ins_state.StatePath, "%s", ".\\ruvo\\default.isd");
    std::snprintf(ins_state.SnapshotPath, sizeof ins_state.SnapshotPath, "%s", ".\\ruvo\\default.iss");
    if (data_set == nullptr || data_set[0] == '\0') return;
    // The name comes from a panel file: one that could leave the data folder or overflow a path
    // keeps the default files.
    if (!DataSetNameAccepted(data_set)) {
        ++data_set_names.Refused;
        return;
    }
    std::snprintf(ins_state.StatePath, sizeof ins_state.StatePath, "%s%s.Isd", kDataFolder, data_set);
    std::snprintf(ins_state.SnapshotPath, sizeof ins_state.SnapshotPath, "%s%s.Ird", kDataFolder, data_set);
}
int StateFileLoad() {
    return 1;
}
int StateFileSave() {
    return 1;
}
void SnapshotSave() {}
void SnapshotLoad() {}
