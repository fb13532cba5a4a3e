// The editor's note of the file it works on, which a later start uses to offer the file back as
// it was before an interrupted edit: written whole or not at all. A note cut short on a full disk
// would name no file (or another one) while the edit went ahead as if it could be repaired.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "SmallDisk.h"
#include "TestSupport.h"
#include "TmpfsMount.h"
#include "edit.h"

using namespace vesktest;

TEST(UndoNote, ANoteThatCannotBeWrittenIsRefusedAndLeavesNothing) {
    const std::string disk = smallDisk();
    if (disk.empty()) {
        if (!canMakeSmallDisk()) GTEST_SKIP() << "needs root with unshare for a small file system of its own";
        EXPECT_TRUE(runCurrentTestOnSmallDisk(64)) << "the test did not pass on its small file system";
        return;
    }
    const QString work = QString::fromStdString(disk) + "/VeskShared";
    ASSERT_TRUE(QDir().mkpath(work));
    const QString take = QStringLiteral("/home/reporter/takes/interview.wav");
    ASSERT_TRUE(TmpfsMount::fill(disk, "filler"));
    EXPECT_FALSE(Edit::storeUndoBasePath(work, take));
    EXPECT_TRUE(QDir(work).entryList(QDir::Files | QDir::Hidden).isEmpty());

    ASSERT_EQ(unlink((disk + "/filler").c_str()), 0);
    ASSERT_TRUE(Edit::storeUndoBasePath(work, take));
    QFile note(Edit::undoBasePathFile(work));
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    EXPECT_EQ(note.readAll(), take.toUtf8());
}
