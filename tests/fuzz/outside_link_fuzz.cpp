// Texts from outside (command line, second start, drop) read for their form and, as station
// links, for the account they name.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "outsidelink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromLocal8Bit(reinterpret_cast<const char*>(data), static_cast<int>(size));
    // Every text is also read as a link: the reader must cope with whatever a drop brings.
    (void)FormOfLink(text);
    (void)StationLinkUsesDefaultAccount(text);
    return 0;
}
