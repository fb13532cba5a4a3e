// Icon archives from web servers: any bytes give at most the bounded number of pictures and
// never write a file.
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

#include "choosestation.h"
#include "phonebook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The platform is an argument: the environment is not written once threads may run.
    static int argc = 3;
    static char name[] = "iconarchive_fuzz", option[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    const QByteArray archive(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const int n = choosestation::RegisterIcons(archive);
    if (n < 0 || n > choosestation::kMaxIcons) abort();
    PhoneBook::mappedIcons.clear();
    return 0;
}
