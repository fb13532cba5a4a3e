// FTP replies from outside, as the upload shows them: never a crash, and the shown text is always
// valid UTF-8 within its byte limit, without control characters.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ftpreply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    const size_t limit = size > 0 ? data[0] % 64 : 0;
    (void)FtpReply::IsFinalLine(reply);
    (void)FtpReply::IsRefusal(reply);
    for (size_t max : {limit, size_t(300)}) {
        const std::string shown = FtpReply::ShownText(reply, max);
        if (shown.size() > max) __builtin_trap();
        const QString text = QString::fromUtf8(shown.data(), int(shown.size()));
        if (text.toUtf8() != QByteArray(shown.data(), int(shown.size()))) __builtin_trap();
        for (QChar c : text) {
            if (c.category() == QChar::Other_Control) __builtin_trap();
        }
    }
    return 0;
}
