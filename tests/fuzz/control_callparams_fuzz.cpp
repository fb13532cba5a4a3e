// Call parameters handed over as JSON text: any bytes give members or nothing, never a crash,
// and what a member holds is then looked up only through the fixed tables.
#include <cstddef>
#include <cstdint>

#include "CallParameters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const CallParameters p = ParseCallParameters(text);
    (void)EncoderTypeFromName(p.codec);
    (void)ProtocolFromText(p.protocol);
    (void)ChannelsFromModeText(p.mode);
    char field[256];
    CopyUtf8Truncated(field, sizeof field, p.destination.toUtf8());
    CopyUtf8Truncated(field, 4, text);
    return 0;
}
