// For the fuzz targets that read JSON: Qt is built without frame pointers, so the fast unwinder
// stops inside Qt, and the stack of a leak inside Qt's JSON parser would not reach
// QJsonDocument::fromJson, which the shared suppressions name (FuzzSuppressions.cpp). The parser
// recurses once per nesting level: the whole stack is kept, or a deeply nested duplicate key
// would lose that frame too.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0:malloc_context_size=255";
}
