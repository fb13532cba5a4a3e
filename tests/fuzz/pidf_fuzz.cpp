// PIDF presence documents from watched contacts: the state reader works on raw, unterminated
// bytes; the writer of our own documents gets the same bytes as entity.
#include <cstddef>
#include <cstdint>
#include <string>

#include "nacip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PidfPresenceState(reinterpret_cast<const char*>(data), size);
    std::string entity(reinterpret_cast<const char*>(data), size);
    char doc[1024];
    BuildPidfDocument(doc, sizeof doc, entity.c_str(), static_cast<PresenceStatus>(size % 12));
    return 0;
}
