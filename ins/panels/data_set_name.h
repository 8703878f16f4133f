// Whether a data set name from a panel file may name the INS state and snapshot files.
#pragma once

#include <cstddef>
#include <cstdint>

// Folder and extensions the name is put between; every path fits a 256-character buffer.
constexpr char kDataFolder[] = ".\\ruvo\\";
constexpr size_t kDataPathChars = 256;
constexpr size_t kDataExtensionChars = 4;  // ".Isd", ".Ird"
constexpr size_t kDataSetNameMaxChars = kDataPathChars - 1 - (sizeof kDataFolder - 1) - kDataExtensionChars;

// A plain file-name stem: letters, digits, space, '-', '_' and '.', not starting with '.', without
// "..", at most kDataSetNameMaxChars long, and no Windows device name (CON, PRN, AUX, NUL, COM1..9,
// LPT1..9, any case, with or without an extension). Anything else could leave the data folder,
// overflow a path or open a device.
bool DataSetNameAccepted(const char* name);

struct DataSetNameState {
    uint32_t Refused = 0;  // names refused since load; the default files were used instead
};
extern DataSetNameState data_set_names;
