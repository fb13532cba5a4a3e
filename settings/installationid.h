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

// Makes sure the identifier in use is the one on disk before anything enciphered with it is
// stored: one LoadInstallationId could not keep is written now. Returns 0 when it is stored, else
// why not (an errno value). A file that is there but could not be read is never replaced: the
// answer is then why it could not be read.
int StoreInstallationId(const QString& dataFolder);
