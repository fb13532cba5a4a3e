#include "mem.h"

#include <cstdlib>

namespace mp2enc {

void* mem_alloc(size_t size) { return std::calloc(1, size); }

void mem_free(void* block) { std::free(block); }

}  // namespace mp2enc
