// Where archive entry names land: inside the folder, or nowhere.
#include "pathcontainment.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include "ZipTestSupport.h"

namespace {

struct Folders {
    vesktest::TempDir dir;
    QString root = QString::fromStdString(dir.file("data"));
    QString outside = QString::fromStdString(dir.file("outside"));
    Folders() {
        QDir().mkpath(root + "/Phonebooks");
        QDir().mkpath(root + "/inner");
        QDir().mkpath(outside);
        symlink(outside.toLocal8Bit().constData(), (root + "/away").toLocal8Bit().constData());
        symlink((root + "/inner").toLocal8Bit().constData(), (root + "/near").toLocal8Bit().constData());
        symlink((root + "/missing").toLocal8Bit().constData(),
                (root + "/dangling").toLocal8Bit().constData());
        ziptest::writeText((root + "/file.ini").toStdString(), "[a]\n");
    }
};

}  // namespace

TEST(PathContainment, KeepsNamesInsideTheFolder) {
    Folders f;
    const QString real = QFileInfo(f.root).canonicalFilePath();
    struct Case {
        const char* name;
        QString expected;  // empty: refused
    } cases[] = {
        {"Phonebooks/local.csv", real + "/Phonebooks/local.csv"},
        {"new/deeper/x.ini", real + "/new/deeper/x.ini"},
        {"Phonebooks\\win.csv", real + "/Phonebooks/win.csv"},
        {"./a//b.ini", real + "/a/b.ini"},
        {"near/x.csv", real + "/near/x.csv"},  // a link that stays inside
        {"away", real + "/away"},              // a link as the final part: the caller replaces it
        {"", QString()},
        {".", QString()},
        {"/etc/passwd", QString()},
        {"\\etc\\passwd", QString()},
        {"C:\\x.ini", QString()},
        {"c:x.ini", QString()},
        {"../x.ini", QString()},
        {"a/../../x.ini", QString()},
        {"a/..\\x.ini", QString()},
        {"..", QString()},
        {"away/x.ini", QString()},      // through a link that leaves
        {"dangling/x.ini", QString()},  // through a link to nowhere
        {"file.ini/x.ini", QString()},  // through a file
    };
    for (const Case& c : cases) EXPECT_EQ(containedPath(f.root, c.name), c.expected) << c.name;
    EXPECT_EQ(containedPath(f.root + "/no-such-folder", "x.ini"), QString());
}
