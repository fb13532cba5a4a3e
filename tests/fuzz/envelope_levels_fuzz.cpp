// Records handed to the waveform view come from files and play lists: any length, rate, part
// and level bytes must map inside the level data, paint and take mouse input without a fault.
#include <QApplication>
#include <QMouseEvent>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "envelope.h"

namespace {

template <typename T>
T take(const uint8_t*& data, size_t& size) {
    T v{};
    if (size >= sizeof v) {
        std::memcpy(&v, data, sizeof v);
        data += sizeof v;
        size -= sizeof v;
    }
    return v;
}

QApplication* app() {
    static QApplication* a = [] {
        // The platform is an argument: the environment is not written once threads may run.
        static int argc = 3;
        static char name[] = "envelope_levels_fuzz", option[] = "-platform", platform[] = "offscreen";
        static char* argv[] = {name, option, platform, nullptr};
        return new QApplication(argc, argv);
    }();
    return a;
}

void drag(Envelope& view, int fromX, int toX) {
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(fromX, 20), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
    QMouseEvent move(QEvent::MouseMove, QPoint(toX, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    app();
    static Envelope* view = new Envelope;
    FileToPublish record;
    std::memset(&record, 0, sizeof record);
    // At most 16 M frames keeps a run short; the rate and the rest are left hostile.
    record.sampleCount = take<uint32_t>(data, size) & 0xFFFFFF;
    record.sampleRate = take<int32_t>(data, size);
    const int32_t askedLevels = take<int32_t>(data, size);
    FilePart part{take<int64_t>(data, size), take<int64_t>(data, size)};
    const uint8_t flags = take<uint8_t>(data, size);
    const int16_t width = take<int16_t>(data, size);
    const int16_t x1 = take<int16_t>(data, size), x2 = take<int16_t>(data, size);
    const int8_t zoom = take<int8_t>(data, size);
    const int8_t dB = take<int8_t>(data, size);
    std::vector<unsigned char> levels(data, data + size);
    // The view trusts the count to match the bytes; what can be hostile is the pair's content.
    record.levelCount =
        askedLevels < 0 ? askedLevels : std::min<int32_t>(askedLevels, static_cast<int32_t>(size));
    record.levels = levels.empty() ? nullptr : levels.data();
    FilePart* parts = nullptr;
    if (flags & 1) {
        parts = static_cast<FilePart*>(malloc(sizeof(FilePart)));
        *parts = part;
        record.parts = parts;
        record.partCount = 1;
    }
    view->resize(std::abs(static_cast<int>(width)) % 2000, 40 + (flags >> 4));
    view->SetFile(&record, (flags & 2) ? 1 : 0, (flags & 4) ? -1 : 0);
    for (int i = 0; i < std::abs(static_cast<int>(zoom)) % 24; ++i) view->setZoom(zoom);
    view->SetLevel(dB);
    view->grab();
    drag(*view, x1, x2);
    view->KickTime((flags & 8) ? 1 : -1);
    view->MoveToChg(zoom);
    view->NewCurrentTime(static_cast<qint64>(x1) * 997);
    view->grab();
    free(record.parts);
    return 0;
}
