// The readers of the box service's replies: any bytes give a result or nothing, never a crash.
#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>

#include "dirareplies.h"
#include "urlsegment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body(reinterpret_cast<const char*>(data), int(size));
    EncodePathSegment(DiraReplies::Id(body));
    DiraReplies::Result(body);
    QList<DiraReplies::Destination> destinations;
    DiraReplies::Destinations(body, &destinations);
    QList<DiraReplies::Box> boxes;
    if (DiraReplies::History(body, &boxes))
        for (const DiraReplies::Box& box : boxes) DiraReplies::LocalTime(box.modified);
    return 0;
}
