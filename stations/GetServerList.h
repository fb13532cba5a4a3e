// Station files as plain functions over zero-terminated 8-bit text: the station CSV reader and
// writer, and the readers of XML server lists (codec profiles with SDP and the user agents that
// use them) and of their filter lists. No Qt; the GUI thread calls them one at a time, so the
// shared record table below is never touched by two reads at once.
#pragma once

#include <string>

#include "StationProfile.h"

// Records a read can hand out, and the longest line the CSV reader takes in one piece.
constexpr int kMaxStationRecords = 4096;
constexpr int kMaxStationLine = 65536;
// Columns of one header the reader maps; fields of a row beyond them are ignored.
constexpr int kMaxStationColumns = 64;

// The writer's column lists.
constexpr int kStationCsvMode = 37;
constexpr int kHostedRoomCsvMode = 39;

// Column names the reader knows (index = column number), the columns a phonebook is written
// with, and the hosted-room column set.
extern const char* const ReadCSVHeader[49];
extern const char* const LiveCSVHeader[43];
extern const char* const VantosCSVHeader[41];

// Storage every read fills and hands out; valid until the next read by any reader here.
extern StationProfile iProfiles[kMaxStationRecords];
extern StationProfile* Profiles[kMaxStationRecords];

// Reads station CSV from a copy of `text`. `*count` gets the number of records; the first
// `*count` entries of the returned table point at them, the rest are null. Rows without a
// "Locked" column take `lockedDefault`.
StationProfile** ParseStationList(const char* text, int length, int* count, int lockedDefault);

// Reads station CSV in place; `text` must have room for `length` + 1 bytes (text[length] becomes
// 0). Returns the number of records filled, 0 to 4096.
int GetServerList(char* text, int length, int lockedDefault);

// True when the last CSV read took every row of its text: false when rows were left (after
// 4096 records, after an empty line or a zero byte) or a line was longer than the reader takes
// in one piece. A phonebook read from such a text must not be written back, or the rows it did
// not take would be lost.
bool StationListComplete();

// Copies the next line at `*cursor` into `line` (room for kMaxStationLine + 1 bytes) and moves
// the cursor past its line end. Line ends inside a double-quoted field belong to the line. A zero
// byte ends the text: the cursor stays on it, so every later call returns 0. Returns the line's
// length; 0 for an empty line or the end of the text.
int ReadLine(char** cursor, char* line);

// Copies the field starting at `*position` of a line of `length` bytes into `field` (room for
// `length` + 1 bytes) and moves the position past the comma that ends it. A field that begins
// with a double quote runs to its closing quote; two double quotes inside stand for one, and
// whatever stands between the closing quote and the next comma is dropped. Returns the field's
// length.
int GetNext(const char* line, int* position, char* field, int length);

// Appends a header line and one row per record to `out`. `mode` kHostedRoomCsvMode selects the
// hosted-room column set; any other value the phonebook columns.
void WriteStationsToCSV(int mode, StationProfile* const* table, int count, std::string* out);

// One codec profile of a server list, held while the list is read.
struct KQProfile {
    char name[256];
    char attributes[1024];  // the profile's SDP attribute lines, each ended by a line feed
    int encoder;
    int bitrate;
    int samplerate;
    int channels;
    int ptime;
    int cbr;
};

// One filter of a filter list; `options` holds `optionCount` texts of their own.
struct KQFilter {
    char name[256];
    int optionCount;
    char** options;
};

// The filter list of the last ParseKQFilters (null when it had none) and its count; the list
// ends with an entry whose name is empty.
extern KQFilter* KQFilters;
extern int nrKQfilters;

// Reads an XML server list from a copy of `text`, like ParseStationList. Every station's Locked
// field gets `lockedDefault`.
StationProfile** KQParseStationList(const char* text, int length, int* count, int lockedDefault);

// Reads a zero-terminated server list in place; returns the number of stations (at most 4096).
int KQGetServerList(char* text, int lockedDefault);

// Fills a profile's codec fields from a zero-terminated SDP text (changed in place is nothing).
// Returns 0 when the codec is one the system takes, -1 otherwise.
int FillProfileFromSDP(KQProfile* profile, char* sdp);

// Reads a filter list from `text` (its last byte is overwritten by a zero byte); frees the
// previous list, hands out the new one in `*list` (null when there is none) and returns the
// number of filters.
int ParseKQFilters(char* text, int length, KQFilter** list);

// Frees the filter list.
void FreeKQFilters();
