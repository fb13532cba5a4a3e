// Shared by the station benchmarks: milliseconds since a moment, the median of runs, and a
// phonebook of RTP stations as the station writer stores it.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "GetServerList.h"

inline double Ms(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// `count` G.722 RTP stations named "Studio <book>-<i>"; the first `icons` name "icon<i>.png" as
// their picture.
inline std::string RtpStationsCsv(int book, int count, int icons = 0) {
    std::vector<StationProfile> rows(static_cast<size_t>(count));
    std::vector<StationProfile*> table;
    for (int i = 0; i < count; ++i) {
        StationProfile& s = rows[static_cast<size_t>(i)];
        memset(&s, 0, sizeof s);
        snprintf(s.name, sizeof s.name, "Studio %d-%d", book, i);
        snprintf(s.Server, sizeof s.Server, "codec%d.example.org:5004", i);
        if (i < icons) snprintf(s.StreamIcon, sizeof s.StreamIcon, "icon%d.png", i);
        s.Protocol = 32;
        s.Encoder = 9;
        s.Mode = 1;
        s.SampleRate = 48000;
        s.Bitrate = 64000;
        table.push_back(&s);
    }
    std::string out;
    WriteStationsToCSV(kStationCsvMode, table.data(), count, &out);
    return out;
}
