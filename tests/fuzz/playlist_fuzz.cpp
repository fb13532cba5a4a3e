// Play-list files from anywhere (a user's folder, an archive): any bytes load a list or nothing.
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "playlist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::string folder = [] {
        char tmpl[] = "/tmp/vesk-playlist-fuzz.XXXXXX";
        const char* made = mkdtemp(tmpl);
        return std::string(made != nullptr ? made : "/tmp");
    }();
    static int round = 0;
    const std::string path = folder + "/list.lpl";
    FILE* f = fopen(path.c_str(), "wb");
    if (f == nullptr) return 0;
    fwrite(data, 1, size, f);
    fclose(f);
    playlist list;
    const int n = list.LoadFile(QString::fromStdString(path), (++round & 1) != 0);
    for (int i = 0; i < n; ++i) {
        const FileToPublish& item = list.Items()[i];
        if (item.partCount < 1 || item.parts == nullptr) abort();
        (void)playlist::FriendlyName(&item);
    }
    return 0;
}
