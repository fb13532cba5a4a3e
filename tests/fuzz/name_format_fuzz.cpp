// Name formats come from the settings file and names from typing, pasting and provisioning: any
// text must preset the name dialog's lists within their entries, and a cleaned name must never
// keep a character that a file name or the name template reads as something else.
#include <QApplication>
#include <QComboBox>
#include <cstdint>
#include <cstdlib>

#include "choosename.h"
#include "importfile.h"
#include "ui_choosename.h"

namespace {

QApplication* app() {
    static QApplication* a = [] {
        // The platform is an argument: the environment is not written once threads may run.
        static int argc = 3;
        static char name[] = "name_format_fuzz", option[] = "-platform", platform[] = "offscreen";
        static char* argv[] = {name, option, platform, nullptr};
        return new QApplication(argc, argv);
    }();
    return a;
}

void check(bool condition) {
    if (!condition) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    app();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const int cut = text.indexOf(QLatin1Char('\n'));
    const QString format = cut < 0 ? text : text.left(cut);
    const QString name = cut < 0 ? QString() : text.mid(cut + 1);

    const choosename::Entries e = choosename::EntriesOfFormat(format);
    check(e.begin >= 0 && e.begin <= 2 && e.name >= 0 && e.name <= 2 && e.end >= 0 && e.end <= 2);

    const QString clean = choosename::CleanName(name);
    for (QChar c : QStringLiteral("\\<>:\"/|?*%`'")) check(!clean.contains(c));
    // White space is made blanks before the removal, so no line break or tab survives.
    for (QChar c : clean) check(c == QLatin1Char(' ') || !c.isSpace());
    ImportFile::isAudioFile(name);

    choosename dialog(nullptr, QStringLiteral("t"), QStringLiteral("l"), name, format);
    check(dialog.form()->comboName->currentIndex() == (format.isEmpty() ? -1 : e.name));
    check(!dialog.nameFormat().isEmpty());
    return 0;
}
