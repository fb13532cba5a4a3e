// Room lists in JSON from a web service: any text reads to at most one phonebook of rooms with
// every text field terminated.
#include <QDateTime>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "choosestation.h"
#include "phonebook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<StationProfile> rooms;
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<int>(size));
    choosestation::ParseRoomList(text, QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC), &rooms);
    if (rooms.size() > static_cast<size_t>(PhoneBook::kMaxStations)) abort();
    for (const StationProfile& s : rooms)
        if (strnlen(s.name, sizeof s.name) == sizeof s.name ||
            strnlen(s.StartTime, sizeof s.StartTime) == sizeof s.StartTime || (s.Mode != 1 && s.Mode != 2))
            abort();
    return 0;
}
