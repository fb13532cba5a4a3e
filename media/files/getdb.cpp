#include "getdb.h"

#include <array>
#include <cmath>

namespace {

std::array<int, 256> makeTable() {
    std::array<int, 256> table{};
    // Below 8 the logarithm runs away; the lowest bytes get evenly spaced steps instead.
    for (int i = 0; i < 8; ++i) table[static_cast<size_t>(i)] = -380 + 10 * i;
    for (int i = 8; i < 256; ++i)
        table[static_cast<size_t>(i)] = static_cast<int>(200.0 * std::log10(static_cast<double>(i) / 255.0));
    return table;
}

}  // namespace

int GetdB(int v) {
    static const std::array<int, 256> table = makeTable();
    if (v > 255) v = 255;
    if (v < 0) v = 0;
    return table[static_cast<size_t>(v)];
}
