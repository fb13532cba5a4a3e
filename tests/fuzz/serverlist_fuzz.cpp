// XML server lists from anywhere: any bytes give at most 4096 stations with terminated texts,
// never a crash or an overrun; single SDP texts go through the profile filler too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "GetServerList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    int count = -1;
    StationProfile** table =
        KQParseStationList(reinterpret_cast<const char*>(data), static_cast<int>(size), &count, 0);
    if (count < 0 || count > kMaxStationRecords) abort();
    for (int i = 0; i < count; ++i)
        if (strnlen(table[i]->SdpExtra, sizeof table[i]->SdpExtra) == sizeof table[i]->SdpExtra ||
            strnlen(table[i]->name, sizeof table[i]->name) == sizeof table[i]->name)
            abort();
    std::vector<char> sdp(data, data + size);
    sdp.push_back(0);
    KQProfile profile{};
    FillProfileFromSDP(&profile, sdp.data());
    if (strnlen(profile.attributes, sizeof profile.attributes) == sizeof profile.attributes) abort();
    return 0;
}
