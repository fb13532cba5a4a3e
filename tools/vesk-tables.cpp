// Prints the engine's codec capability, protocol and bitrate tables.
//   vesk-tables                         all tables
//   vesk-tables TYPE CHANNELS RATE      the bitrates of one encoder type
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "capabilities.h"

namespace {

constexpr int kVariant = 37;

std::string JoinList(const int* values, int max)
{
    std::string s;
    for (int i = 0; i < max && values[i] != 0; i++) {
        if (!s.empty())
            s += ", ";
        s += std::to_string(values[i]);
    }
    return s.empty() ? "-" : s;
}

void PrintCapabilities()
{
    printf("Encoder capabilities (type: short name / long name; channels; sample rates in Hz)\n");
    for (int t = 0; t < ENC_TYPE_COUNT; t++) {
        const EncoderCapabilities* c = GetEncoderCapabilities(t, kVariant);
        printf("%3d  %-16s %-24s ch: %-9s rates: %s\n", t, c->shortName, c->longName,
               JoinList(c->channels, 32).c_str(), JoinList(c->samplerates, 32).c_str());
    }
}

void PrintProtocols()
{
    printf("\nProtocols (code: name)\n");
    for (const ProtocolEntry* p = GetProtocols(kVariant); p->code != -1; p++)
        printf("%3d  %s\n", p->code, p->name);
}

void PrintBitrates(int type, int channels, int rate)
{
    int list[kMaxEncoderBitrates];
    int n = GetEncoderBitrates(list, type, channels, rate);
    printf("%3d  %-16s %d ch %6d Hz:", type, GetEncoderCapabilities(type, kVariant)->shortName,
           channels, rate);
    for (int i = 0; i < n; i++)
        printf(" %d", list[i]);
    printf("\n");
}

void PrintAllBitrates()
{
    printf("\nBitrates in bit/s for each offered type, channel count and rate\n");
    for (int t = 0; t < ENC_TYPE_COUNT; t++) {
        const EncoderCapabilities* c = GetEncoderCapabilities(t, kVariant);
        if (strcmp(c->longName, "NI") == 0)
            continue;
        for (int ci = 0; ci < 32 && c->channels[ci] != 0; ci++)
            for (int ri = 0; ri < 32 && c->samplerates[ri] != 0; ri++)
                PrintBitrates(t, c->channels[ci], c->samplerates[ri]);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0)) {
        printf("usage: vesk-tables               print the capability, protocol and bitrate tables\n"
               "       vesk-tables TYPE CH RATE  print the bitrates of one encoder type\n");
        return 0;
    }
    if (argc == 4) {
        PrintBitrates(atoi(argv[1]), atoi(argv[2]), atoi(argv[3]));
        return 0;
    }
    if (argc != 1) {
        fprintf(stderr, "vesk-tables: expected no arguments or TYPE CHANNELS RATE (see --help)\n");
        return 2;
    }
    PrintCapabilities();
    PrintProtocols();
    PrintAllBitrates();
    return 0;
}
