// Shared by the name and import dialog tests: the program's settings names, an engine owner
// that imports into a folder of the test's own, and answering modal dialogs from inside their
// event loop.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTest>
#include <cstring>
#include <memory>
#include <ostream>

#include "../control/GuiTestSupport.h"
#include "ModalAnswer.h"
#include "clivelib.h"
#include "programwide.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace vesktest {

// The offscreen application with the program's settings names, and an engine owner whose
// recording folder is the test's own.
class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GuiApp();
        QCoreApplication::setOrganizationName(QStringLiteral("Quarnell"));
        QCoreApplication::setApplicationName(QStringLiteral("VESK Kordanel"));
        QSettings().clear();
        root = QString::fromStdString(dir.path());
        inipath = root + QStringLiteral("/data/");
        QDir().mkpath(inipath);
        recordings = root + QStringLiteral("/rec");
        owner = std::make_unique<CLiveLib>();
        ControlLiveLib = owner.get();
        ASSERT_EQ(owner->SetRecordFile(recordings, QStringLiteral("x"), -1, QStringLiteral("%b_%n")), 0);
        const char station[] = "Studio Zwei";
        memcpy(owner->station.name, station, sizeof station);
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ControlLiveLib = nullptr;
        owner.reset();
    }
    QString path(const char* name) const { return root + QLatin1Char('/') + QLatin1String(name); }

    TempDir dir;
    QString root;
    QString recordings;
    std::unique_ptr<CLiveLib> owner;
};

}  // namespace vesktest
