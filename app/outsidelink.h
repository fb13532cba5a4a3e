// What a text from outside (the command line, a second start, a drop) stands for, decided by
// its form, and the account a station link asks for.
#pragma once

#include <QString>

enum class LinkForm {
    Nothing,    // empty
    Station,    // begins with the scheme word "vesk", in any letter case
    Phonebook,  // contains ".csv", in any letter case
    Backup,     // contains "Backup" and ".zip", exactly so
    Import,     // anything else: an audio file to import
};

LinkForm FormOfLink(const QString& text);

// An address of another kind than a file of this computer (a web link). A local path may hold a
// colon, so only a text that names no file here counts.
bool IsAddress(const QString& handed);

// The user a station link names: its "Username" item when not empty, else the user information
// of the link, fully decoded. The link is read the way the station chooser reads it (a missing
// "//" after the scheme is supplied).
QString StationLinkUser(const QString& link);

// True when a station link would select the owner's default account.
bool StationLinkUsesDefaultAccount(const QString& link);
