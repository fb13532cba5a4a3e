// Station CSV from anywhere: any bytes give at most 4096 whole records, never a crash or an
// overrun, and what was read writes out and reads back to the same number of records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "GetServerList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    int count = -1;
    StationProfile** table =
        ParseStationList(reinterpret_cast<const char*>(data), static_cast<int>(size), &count, 1);
    if (count < 0 || count > kMaxStationRecords) abort();
    std::vector<StationProfile> rows;
    for (int i = 0; i < count; ++i) {
        if (table[i] == nullptr || strnlen(table[i]->name, sizeof table[i]->name) == sizeof table[i]->name)
            abort();
        rows.push_back(*table[i]);
    }
    std::vector<StationProfile*> pointers;
    for (StationProfile& s : rows) pointers.push_back(&s);
    std::string out;
    WriteStationsToCSV(kStationCsvMode, pointers.data(), count, &out);
    int again = -1;
    ParseStationList(out.data(), static_cast<int>(out.size()), &again, 1);
    // A header of known names comes first, so written rows always read back.
    if (again != count) abort();
    return 0;
}
