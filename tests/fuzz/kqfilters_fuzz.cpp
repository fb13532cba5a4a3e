// Filter lists from anywhere: every filter's options are counted and filled by one rule, so the
// count always matches the texts held; the previous list is freed on every parse.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "GetServerList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    std::vector<char> text(data, data + size);
    KQFilter* list = nullptr;
    int n = ParseKQFilters(text.data(), static_cast<int>(text.size()), &list);
    if (n != nrKQfilters || (n > 0) != (list != nullptr)) abort();
    for (int i = 0; i < n; ++i) {
        if (strnlen(list[i].name, sizeof list[i].name) == sizeof list[i].name) abort();
        for (int k = 0; k < list[i].optionCount; ++k)
            if (list[i].options[k] == nullptr) abort();
    }
    if (n > 0 && list[n].name[0] != 0) abort();
    FreeKQFilters();
    return 0;
}
