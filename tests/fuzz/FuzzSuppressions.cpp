// Leaks that belong to the libraries under the fuzz targets, never to this program's code. One
// list for every target, linked into each, so that every per-input leak check reports only
// leaks of our own.
extern "C" const char* __lsan_default_suppressions() {
    return
        // fontconfig keeps a cache it never frees; the offscreen platform keeps its screen.
        "leak:libfontconfig.so\n"
        "leak:libqoffscreen.so\n"
        // Qt 5.15's JSON parser loses the array or object of a key that a later duplicate of that
        // key replaces (a few bytes per duplicate, inside Qt; the document itself reads correctly).
        // Targets that read JSON unwind slowly at each allocation (FuzzJsonUnwind.cpp), so that
        // this frame is found.
        "leak:QJsonDocument::fromJson\n"
        // OpenSSL keeps a random generator per thread that drew random bytes (SIP tags); threads
        // still running at exit leave it unreferenced.
        "leak:libcrypto.so\n";
}
