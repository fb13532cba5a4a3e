// Shared set-up of the player tests: the offscreen application with the program's pictures, a
// settings file and data folder of the test's own, the engine owner, and sound files made by sox.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "../control/GuiTestSupport.h"
#include "VeskResources.h"
#include "player.h"
#include "playeritem.h"
#include "programwide.h"
#include "ui_player.h"
#include "ui_playeritem.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace vesktest {

// Generous: the machines running the tests are shared and loaded.
constexpr int kWaitMs = 20000;

// Runs the event loop until the condition holds or the deadline passes; false on the deadline.
// (Qt Test's QTRY_ macros only return from the test when they time out: under GoogleTest that
// is no failure.)
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = kWaitMs) {
    return QTest::qWaitFor(condition, timeoutMs);
}

class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GuiApp();
        VeskInitResources();
        root = QString::fromStdString(dir.path());
        inipath = root + QStringLiteral("/data/");
        QDir().mkpath(inipath);
        music = root + QStringLiteral("/clips");
        QDir().mkpath(music);
        openStore();
        owner = std::make_unique<CLiveLib>();
        ControlLiveLib = owner.get();
        owner->recordFolder = music;
    }
    void TearDown() override {
        player.reset();
        owner.reset();
        ControlLiveLib = nullptr;
        delete inisettings;
        inisettings = nullptr;
    }
    void openStore() {
        delete inisettings;
        inisettings = new QSettings(root + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    }
    Player* makePlayer() {
        player = std::make_unique<Player>();
        return player.get();
    }
    // A file made by sox: seconds of a tone at a rate with a channel count, 16 bits.
    QString sox(const QString& name, double seconds, int rate = 44100, int channels = 2,
                const QString& folder = QString()) {
        const QString path = (folder.isEmpty() ? music : folder) + QLatin1Char('/') + name;
        QProcess p;
        p.start(QStringLiteral("sox"),
                {QStringLiteral("-n"), QStringLiteral("-r"), QString::number(rate), QStringLiteral("-c"),
                 QString::number(channels), QStringLiteral("-b"), QStringLiteral("16"), QStringLiteral("-t"),
                 QStringLiteral("wav"), path, QStringLiteral("synth"), QString::number(seconds),
                 QStringLiteral("sine"), QStringLiteral("440")});
        EXPECT_TRUE(p.waitForFinished(kWaitMs)) << "sox did not finish";
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return path;
    }
    static QStringList rowPaths(QTableWidget* table) {
        QStringList paths;
        for (int row = 0; row < table->rowCount(); ++row)
            paths << static_cast<playerWidgetItem*>(table->item(row, 0))->widget()->path();
        return paths;
    }
    static QStringList rowNames(QTableWidget* table) {
        QStringList names;
        for (int row = 0; row < table->rowCount(); ++row)
            names << static_cast<playerWidgetItem*>(table->item(row, 0))->widget()->alias();
        return names;
    }
    static playerWidget* rowWidget(QTableWidget* table, const QString& path) {
        playerWidgetItem* item = Player::rowOf(table, path);
        return item != nullptr ? item->widget() : nullptr;
    }

    TempDir dir;
    QString root;
    QString music;
    std::unique_ptr<CLiveLib> owner;
    std::unique_ptr<Player> player;
};

}  // namespace vesktest
