// The platform services on the offscreen platform: folders by kind, the incoming-call notice
// with its looping ringtone and its buttons, the ringtone itself (checked by sox), and the
// desktop's dark-theme query through stand-in "gsettings" programs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSound>
#include <QStandardPaths>

#include <fstream>

#include "GuiTestSupport.h"
#include "callwarning.h"
#include "programwide.h"
#include "ui_callwarning.h"
#include "xplatform.h"

using namespace vesktest;

namespace {

struct Platform : ::testing::Test {
    void SetUp() override
    {
        GuiApp();
        platform.CallStatus(0, QString(), 34);
    }
    void TearDown() override { platform.CallStatus(0, QString(), 34); }
};

// An executable shell script in `dir`.
std::string Script(const TempDir& dir, const std::string& name, const std::string& body)
{
    const std::string path = dir.file(name);
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

TEST_F(Platform, FoldersByKindAreCreated)
{
    TempDir data;
    inipath = QString::fromStdString(data.path()) + "/";
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    const QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    struct Case {
        int kind;
        const char* sub;
        QString expected;
    } cases[] = {
        {LocationKind::Music, "Recordings", music + "/Recordings"},
        {LocationKind::Music | 0x100, "Recordings2", music + "/Recordings2"},  // only the low 8 bits choose
        {LocationKind::Temporary, "vesk-test-tmp", temp + "/vesk-test-tmp"},
        {LocationKind::Containers, "Player/Box 1", inipath + "Player/Box 1"},
        {LocationKind::EditorWork, "", QString::fromStdString(data.path())},
    };
    for (const Case& c : cases) {
        const QString got = platform.WritableLocation(c.kind, QString::fromUtf8(c.sub));
        EXPECT_EQ(got, c.expected) << c.kind << " " << c.sub;
        EXPECT_TRUE(QDir(got).exists()) << got.toStdString();
    }
    QDir(temp + "/vesk-test-tmp").removeRecursively();
    inipath.clear();
}

TEST_F(Platform, NewFilePathJoinsAndCreates)
{
    TempDir d;
    const QString base = QString::fromStdString(d.path());
    struct Case {
        QString path, name, expected;
    } cases[] = {
        {base, "a", base + "/a"},
        {base + "/", "b", base + "/b"},
        {base + "/c/", "", base + "/c"},
        {base, "d/e/f", base + "/d/e/f"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const QString got = platform.newFilePath(c.path, c.name);
        EXPECT_EQ(got, c.expected);
        if (!got.isEmpty())
            EXPECT_TRUE(QDir(got).exists()) << got.toStdString();
    }
}

TEST_F(Platform, LogFolderComesFromTheSettingOrTheDocuments)
{
    TempDir d;
    QSettings settings(QString::fromStdString(d.file("vesk.ini")), QSettings::IniFormat);
    inisettings = &settings;
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/VESK Kordanel-Logs";
    EXPECT_EQ(platform.WritableLocation(LocationKind::Log, ""), docs + "/vesk");
    EXPECT_EQ(settings.value("Options/LogDir").toString(), docs) << "the chosen folder is stored";
    EXPECT_EQ(platform.WritableLocation(LocationKind::Log | LocationKind::LogWithoutSettingsName, "x"), docs + "/x");

    const QString own = QString::fromStdString(d.file("logs"));
    settings.setValue("Options/LogDir", own);
    EXPECT_EQ(platform.WritableLocation(LocationKind::Log, ""), own + "/vesk");
    EXPECT_TRUE(QDir(own + "/vesk").exists());
    inisettings = nullptr;
}

TEST_F(Platform, IncomingCallShowsTheNoticeAndLoopsTheRingtone)
{
    const QString caller = QStringLiteral("<b>Studio</b> & Co");
    EXPECT_EQ(platform.CallStatus(1, caller, 34), 0);
    callwarning* w = platform.notice();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "VESK Kordanel");
    EXPECT_EQ(w->form()->label->text(), "Incoming call from:\n" + caller);
    EXPECT_EQ(w->form()->label->textFormat(), Qt::PlainText);
    EXPECT_TRUE(w->form()->reject->isVisible());
    ASSERT_NE(platform.loopingSound(), nullptr);
    EXPECT_EQ(platform.loopingSound()->fileName(), ":/files/ringtone.wav");
    EXPECT_EQ(platform.loopingSound()->loops(), int(QSound::Infinite));
    EXPECT_EQ(laststatus, 1);

    platform.CallStatus(2, caller, 34);
    EXPECT_TRUE(w->isVisible()) << "state 2 changes nothing";
    EXPECT_NE(platform.loopingSound(), nullptr);

    platform.CallStatus(1, caller, 34);
    EXPECT_FALSE(w->isVisible()) << "a second ring while ringing withdraws the notice";
    EXPECT_EQ(platform.loopingSound(), nullptr);
    EXPECT_EQ(laststatus, 0);

    platform.CallStatus(1, "B", 34);
    EXPECT_EQ(platform.notice(), w) << "the notice is made once and kept";
    platform.CallStatus(0, "B", 34);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(platform.loopingSound(), nullptr);
}

TEST_F(Platform, OwnProtocolCallsCannotBeRejected)
{
    platform.CallStatus(1, "caller", 37);
    ASSERT_NE(platform.notice(), nullptr);
    EXPECT_FALSE(platform.notice()->form()->reject->isVisible());
    EXPECT_TRUE(platform.notice()->form()->pickup->isVisible());
    // The same notice serves the next SIP call, which may be rejected again.
    platform.CallStatus(0, QString(), 34);
    platform.CallStatus(1, "caller", 34);
    EXPECT_TRUE(platform.notice()->form()->reject->isVisible());
}

TEST_F(Platform, NoticeButtonsPickUpRejectOrIgnore)
{
    struct Case {
        const char* button;
        int pickups, dismisses;
    } cases[] = {{"pickup", 1, 0}, {"reject", 0, 1}, {"ignore", 0, 0}};
    for (const Case& c : cases) {
        platform.CallStatus(0, QString(), 34);
        platform.CallStatus(1, "caller", 34);
        QSignalSpy pickups(&platform, &xplatform::Pickup);
        QSignalSpy dismisses(&platform, &xplatform::Dismiss);
        emit platform.notice()->cwbutton(QString::fromLatin1(c.button));
        EXPECT_EQ(pickups.count(), c.pickups) << c.button;
        if (c.pickups > 0) {
            EXPECT_TRUE(pickups.at(0).at(0).toString().isEmpty());
        }
        EXPECT_EQ(dismisses.count(), c.dismisses) << c.button;
        EXPECT_FALSE(platform.notice()->isVisible()) << c.button;
        EXPECT_EQ(platform.loopingSound(), nullptr) << c.button;
        EXPECT_EQ(laststatus, 1) << "only the next call state resets it";
    }
}

TEST_F(Platform, RingtoneIsAWaveFileSoxCanRead)
{
    if (!haveProgram("soxi"))
        GTEST_SKIP() << "soxi missing";
    QFile f(":/files/ringtone.wav");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    TempDir d;
    const std::string copy = d.file("ring.wav");
    std::ofstream(copy, std::ios::binary).write(data.constData(), data.size());
    std::string out;
    ASSERT_EQ(runCommand("soxi -D '" + copy + "'", &out), 0) << out;
    const double seconds = std::stod(out);
    EXPECT_GT(seconds, 0.5);
    EXPECT_LT(seconds, 5.0);
}

TEST_F(Platform, DarkModeFollowsTheThemeName)
{
    TempDir d;
    struct Case {
        const char* output;
        bool dark;
    } cases[] = {
        {"'Adwaita-dark'", true}, {"'Yaru-DARK'", true}, {"'Adwaita'", false}, {"", false},
        {"'HighContrast'", false},
    };
    for (const Case& c : cases) {
        const std::string prog = Script(d, "theme", std::string("printf \"%s\\n\" \"") + c.output + "\"");
        EXPECT_EQ(xplatform::DarkModeFrom(QString::fromStdString(prog), {}, 5000), c.dark) << c.output;
    }
}

TEST_F(Platform, DarkModeAsksGsettingsForTheGtkTheme)
{
    TempDir d;
    // Answers dark only to the exact query.
    Script(d, "gsettings",
           "if [ \"$1 $2 $3\" = \"get org.gnome.desktop.interface gtk-theme\" ]; then echo \"'Adwaita-dark'\"; "
           "else echo \"'Adwaita'\"; fi");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(d.path()) + ":" + path);
    EXPECT_TRUE(platform.systemInDarkMode());
    TempDir empty;
    qputenv("PATH", QByteArray::fromStdString(empty.path()));
    EXPECT_FALSE(platform.systemInDarkMode()) << "no gsettings: light";
    qputenv("PATH", path);
}

TEST_F(Platform, DarkModeQueryThatHangsIsGivenUp)
{
    TempDir d;
    const std::string prog = Script(d, "slow", "sleep 30; echo Adwaita-dark");
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(xplatform::DarkModeFrom(QString::fromStdString(prog), {}, 300));
    EXPECT_LT(t.elapsed(), 5000);
}

TEST_F(Platform, FixedAnswersOfThisPlatform)
{
    EXPECT_EQ(platform.systemAccentColor(), "#0078d7");
    EXPECT_EQ(platform.GetDeviceName(), QDir(QDir::homePath()).dirName());
    EXPECT_FALSE(platform.share("a", "b"));
    EXPECT_TRUE(platform.encryptKeyStore("secret").isEmpty());
    EXPECT_TRUE(platform.decryptKeyStore("secret").isEmpty());
}

}  // namespace
