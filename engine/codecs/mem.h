// Allocation helpers of the Layer II encoder: zeroed blocks, null on failure.
#pragma once

#include <cstddef>

namespace mp2enc {

void* mem_alloc(size_t size);
void mem_free(void* block);

}  // namespace mp2enc
