// The installation identifier: 16 random bytes made once per installation and kept in the data
// folder, readable by the user only. Stored credentials are keyed with it; it is never sent.
#pragma once

#include <QString>

// The identifier; all zero until LoadInstallationId ran.
extern unsigned char UUIDbuf[16];

// The identifier's file in a data folder.
constexpr const char* kInstallationIdFile = "installation.id";

// Fills UUIDbuf from `dataFolder`'s identifier file, making the file with fresh random bytes
// when it is missing or damaged. Returns false when the identifier could not be kept on disk;
// UUIDbuf then holds fresh bytes for this run only.
bool LoadInstallationId(const QString& dataFolder);
