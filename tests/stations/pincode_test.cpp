// The access-code dialog: codes against Python's hmac, hashlib and binascii.crc_hqx for many
// seeds and dates (ISO weeks around New Year from Python's isocalendar), remembered codes over
// day and week boundaries, fixed codes, codes kept by earlier versions, and the dialog driven as
// a user drives it on the offscreen platform.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "../control/GuiTestSupport.h"
#include "installationid.h"
#include "options.h"
#include "programwide.h"
#include "stationpincode.h"

using namespace vesktest;

namespace {

// Prints one row per seed and day: the seed in hex (seeds hold spaces and bytes above 127), the
// date, then the daily, weekly and fixed codes. The weekly message uses the ISO year, not the
// calendar year, so 1 January 2027 gives "532026". The remainder by 9999 keeps codes within 0000
// to 9998. The generator starts from a set number, so a failing row can be reproduced.
const char kCodes[] = R"PY(
import hmac, hashlib, binascii, datetime, random
def pin(key, msg):
    mac = hmac.new(key, msg, hashlib.sha256).digest()
    return "%04d" % (binascii.crc_hqx(mac, 0xFFFF) % 9999)
rng = random.Random(26)
seeds = [b"s33d", b"a", b"Studio \xe4\xf6\xfc", b"x" * 200, b"0000", b"pincodeX"]
seeds += [bytes(rng.randrange(32, 256) for _ in range(rng.randrange(1, 40))) for _ in range(20)]
days = []
for year in (2020, 2021, 2024, 2026, 2027, 2037):
    start = datetime.date(year, 12, 26)
    days += [start + datetime.timedelta(d) for d in range(12)]
days += [datetime.date(2000, 1, 1) + datetime.timedelta(rng.randrange(0, 20000)) for _ in range(40)]
for seed in seeds:
    fixed = pin(seed, seed)
    for day in rng.sample(days, 20) + days[:12]:
        iso = day.isocalendar()
        daily = pin(seed, day.strftime("%d%m%Y").encode())
        weekly = pin(seed, ("%02d%04d" % (iso[1], iso[0])).encode())
        print(seed.hex(), day.isoformat(), daily, weekly, fixed)
)PY";

struct PinCode : ::testing::Test {
    void SetUp() override {
        GuiApp();
        dir = std::make_unique<TempDir>();
        const QString folder = QString::fromStdString(dir->path()) + "/";
        settings = std::make_unique<QSettings>(folder + "settings.ini", QSettings::IniFormat);
        inisettings = settings.get();
        ASSERT_TRUE(LoadInstallationId(folder));
        // The clock is frozen before the dialog is built, so no test depends on the real date.
        SetDay(QDate(2026, 12, 14), QTime(12, 0));
        dialog = std::make_unique<stationpincode>();
    }
    // The dialog goes first, while inisettings still points to a live object, and the pointer is
    // cleared before its owner is freed. The clock is static and would otherwise stay frozen for
    // later tests. The folder outlives the settings, which may still write to it when destroyed.
    void TearDown() override {
        dialog.reset();
        stationpincode::utcNow = [] { return QDateTime::currentDateTimeUtc(); };
        inisettings = nullptr;
        settings.reset();
    }
    // The lambda holds its own copy of the moment, so time stands still until the next call.
    static void SetDay(QDate day, QTime time) {
        const QDateTime at(day, time, Qt::UTC);
        stationpincode::utcNow = [at] { return at; };
    }

    // Runs a check; while the dialog is up, `answer` plays the user. A dialog that appears with no
    // answer given fails the test and is cancelled.
    bool Check(const QString& name, const QString& seed, std::function<void()> answer = nullptr) {
        asked = false;
        QTimer poll;
        poll.setInterval(20);
        // checkPinCode blocks while the dialog is up, so the user's part has to run from this
        // timer inside its event loop. Setting asked first means one answer per check: an answer
        // that leaves the dialog open is not repeated, and the check would then never return. If
        // no dialog appears, asked stays false, which is how tests tell a remembered code from a
        // typed one.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!dialog->isVisible() || asked) return;
            asked = true;
            if (answer)
                answer();
            else
                Click("Cancel");
        });
        poll.start();
        return dialog->checkPinCode(name, seed, QString());
    }
    void Type(const QString& code) {
        auto* edit = dialog->findChild<QLineEdit*>("pincode");
        edit->clear();
        // Real key events pass through whatever limits the field puts on typing, which setText
        // could bypass.
        QTest::keyClicks(edit, code);
    }
    void Click(const char* button) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    }
    void Enter(const QString& code) {
        Type(code);
        Click("Ok");
    }
    QString Stored(const QString& name) {
        return Options::decrypt(settings->value("LastAccessEn/" + name).toString());
    }

    std::unique_ptr<TempDir> dir;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<stationpincode> dialog;
    bool asked = false;
};

TEST_F(PinCode, CodesMatchPythonForManySeedsAndDates) {
    if (!haveProgram("python3")) GTEST_SKIP() << "python3 missing";
    const std::string script = dir->path() + "/codes.py";
    QFile f(QString::fromStdString(script));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is closed before Python starts, so that the whole script has reached the disk.
    f.write(kCodes);
    f.close();
    std::string out;
    ASSERT_EQ(runCommand("python3 " + script, &out), 0) << out;
    int rows = 0;
    for (const QString& line : QString::fromStdString(out).split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(' ');
        ASSERT_EQ(f.size(), 5) << line.toStdString();
        // Latin-1 maps each byte to the character of the same number, 0xE4 to ä for instance, so
        // the codes agree only if the dialog turns the seed back into those same bytes.
        const QString seed = QString::fromLatin1(QByteArray::fromHex(f[0].toLatin1()));
        // In the last second of the UTC day, a slip into a local zone ahead of UTC would already
        // give the next date.
        SetDay(QDate::fromString(f[1], Qt::ISODate), QTime(23, 59, 59));
        dialog->generateCodes(seed);
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(dialog->dailyCode, f[2]);
        EXPECT_EQ(dialog->weeklyCode, f[3]);
        EXPECT_EQ(dialog->fixedCode, f[4]);
        for (const QString& code : {dialog->dailyCode, dialog->weeklyCode, dialog->fixedCode})
            EXPECT_NE(code, "9999");
        ++rows;
    }
    // 26 seeds times 32 days make 832 rows. Without this check, a script that printed nothing
    // would pass.
    EXPECT_GT(rows, 800);
}

TEST_F(PinCode, CrcIsTheCatalogueCrcAndPinsHaveFourDigits) {
    EXPECT_EQ(stationpincode::crc16citt("123456789"), 0x29B1);
    // Empty input gives -1, which no 16-bit CRC can equal.
    EXPECT_EQ(stationpincode::crc16citt(QByteArray()), -1);
    // 0x29B1 is 10673, the remainder is 674, and padding makes it "0674".
    EXPECT_EQ(stationpincode::convertToPin(QByteArray("123456789")),
              QString("%1").arg(0x29B1 % 9999, 4, 10, QChar('0')));
    // 0x270F is 9999 itself: reduced, never shown.
    for (int v : {0, 9998, 9999, 0xFFFF}) {
        const QString pin = stationpincode::convertToPin(QByteArray(1, char(v & 0xff)));
        EXPECT_EQ(pin.size(), 4);
        EXPECT_NE(pin, "9999");
    }
}

TEST_F(PinCode, DailyCodeIsRememberedUntilTheUtcDayTurns) {
    SetDay(QDate(2026, 12, 14), QTime(23, 59, 59));  // a Monday
    dialog->generateCodes("s33d");
    const QString today = dialog->dailyCode;
    EXPECT_TRUE(Check("Studio", "s33d", [&] { Enter(today); }));
    EXPECT_TRUE(asked);
    EXPECT_EQ(Stored("Studio"), today);
    EXPECT_NE(settings->value("LastAccessEn/Studio").toString(), today);  // enciphered
    // No answer is passed, so this succeeds only if the stored code is accepted without a dialog.
    EXPECT_TRUE(Check("Studio", "s33d"));
    EXPECT_FALSE(asked);
    // Another station of the same seed has its own remembered code.
    EXPECT_FALSE(Check("Other", "s33d"));
    EXPECT_TRUE(asked);

    SetDay(QDate(2026, 12, 15), QTime(0, 0, 0));
    dialog->generateCodes("s33d");
    const QString tomorrow = dialog->dailyCode;
    // Two days can share a code by chance, and the steps below would then prove nothing.
    ASSERT_NE(tomorrow, today);
    // Yesterday's code no longer opens the station; a wrong entry keeps the dialog open.
    bool stayedOpen = false;
    // Both entries belong in one answer, because Check answers a dialog only once.
    EXPECT_TRUE(Check("Studio", "s33d", [&] {
        Enter(today);
        stayedOpen = dialog->isVisible() && dialog->findChild<QLineEdit*>("pincode")->text().isEmpty();
        Enter(tomorrow);
    }));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Stored("Studio"), tomorrow);
}

TEST_F(PinCode, WeeklyCodeLastsUntilMondayUtc) {
    SetDay(QDate(2026, 12, 28), QTime(8, 0));  // Monday of week 53 of 2026
    dialog->generateCodes("weekly seed");
    const QString week = dialog->weeklyCode;
    EXPECT_TRUE(Check("W", "weekly seed", [&] { Enter(week); }));
    // 3 January 2027 is a Sunday and still in ISO week 53 of 2026, so the code outlives the change
    // of year.
    for (const QDate day : {QDate(2026, 12, 31), QDate(2027, 1, 3)}) {
        SetDay(day, QTime(23, 59, 59));
        EXPECT_TRUE(Check("W", "weekly seed")) << day.toString().toStdString();
        EXPECT_FALSE(asked);
    }
    SetDay(QDate(2027, 1, 4), QTime(0, 0));
    EXPECT_FALSE(Check("W", "weekly seed"));
    EXPECT_TRUE(asked);
}

TEST_F(PinCode, EntriesThatNeverMatch) {
    dialog->generateCodes("s33d");
    const QString daily = dialog->dailyCode;
    // Entries are compared whole: spaces are not trimmed and a correct beginning is not enough.
    for (const QString& wrong : {" " + daily, daily + " ", daily + "0", QString(), QString("9999")}) {
        dialog->generateCodes("s33d");
        EXPECT_FALSE(dialog->verifyCode("S", wrong)) << wrong.toStdString();
    }
    EXPECT_FALSE(settings->contains("LastAccessEn/S"));
}

TEST_F(PinCode, SeedsWithThePlainPrefix) {
    struct Case {
        const char* seed;
        const char* accepted;
        std::vector<const char*> refused;
    };
    // What follows the prefix is the code itself, in plain text. A repeated prefix is removed too,
    // so "pincode_pincode_77" takes "77" and refuses "pincode_77". A bare prefix leaves an empty
    // code, which an empty entry matches.
    const Case cases[] = {
        {"pincode_1234", "1234", {"", "0000", "12345", "pincode_1234"}},
        {"pincode_", "", {"0000"}},
        {"pincode_pincode_77", "77", {"pincode_77", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        // A new dialog for each case keeps an earlier accepted code from affecting the next.
        auto fresh = std::make_unique<stationpincode>();
        fresh->generateCodes(c.seed);
        EXPECT_TRUE(fresh->dailyCode.isEmpty());
        EXPECT_TRUE(fresh->weeklyCode.isEmpty());
        for (const char* r : c.refused) EXPECT_FALSE(fresh->verifyCode("P", r)) << r;
        EXPECT_TRUE(fresh->verifyCode("P", c.accepted));
        EXPECT_FALSE(settings->contains("LastAccessEn/P"));
    }
    // After a daily code of another seed, an empty entry matches no stale daily or weekly code.
    dialog->generateCodes("s33d");
    // The same dialog is reused on purpose: the codes of the first seed must be gone.
    dialog->generateCodes("pincode_4711");
    EXPECT_FALSE(dialog->verifyCode("P", ""));
}

TEST_F(PinCode, FixedCodeOpensOnlyStationsOfItsSeedForTheRun) {
    dialog->generateCodes("shared seed");
    const QString fixed = dialog->fixedCode;
    EXPECT_TRUE(Check("One", "shared seed", [&] { Enter(fixed); }));
    EXPECT_TRUE(dialog->fixedCodeAccepted);
    EXPECT_FALSE(settings->contains("LastAccessEn/One"));
    // Acceptance is tied to the seed, not the station name, so "Two" opens unasked.
    EXPECT_TRUE(Check("Two", "shared seed"));
    EXPECT_FALSE(asked);
    EXPECT_FALSE(Check("Three", "another seed"));
    EXPECT_TRUE(asked);
    // The next run asks again.
    dialog = std::make_unique<stationpincode>();
    EXPECT_FALSE(Check("One", "shared seed"));
    EXPECT_TRUE(asked);
}

TEST_F(PinCode, CodesOfEarlierVersionsAreTestedOnceAndMoved) {
    dialog->generateCodes("s33d");
    const QString daily = dialog->dailyCode;
    settings->setValue("Stations/LastPinUsed", daily);
    // The constructor does the first step, replacing the plain entry with an enciphered one, so
    // the dialog must be built after the old value is written.
    dialog = std::make_unique<stationpincode>();
    EXPECT_FALSE(settings->contains("Stations/LastPinUsed"));
    EXPECT_EQ(Options::decrypt(settings->value("Stations/LastPinUsedEn").toString()), daily);
    // The first check does the second step: the old code matches today's daily code, moves to this
    // station's own entry, and the shared entry is removed.
    EXPECT_TRUE(Check("Old", "s33d"));
    EXPECT_FALSE(asked);
    EXPECT_FALSE(settings->contains("Stations/LastPinUsedEn"));
    EXPECT_EQ(Stored("Old"), daily);

    // A remembered code that no longer matches is dropped all the same.
    settings->setValue("Stations/LastPinUsedEn", Options::encrypt(QString("0001")));
    EXPECT_FALSE(Check("New", "s33d"));
    EXPECT_FALSE(settings->contains("Stations/LastPinUsedEn"));
}

TEST_F(PinCode, DialogShowsTheNameAsPlainTextAndCancelAndEscapeRefuse) {
    const QString name = "<b>Studio</b> & <i>friends</i>";
    QString shown;
    // Starting from the opposite value makes the test fail if the answer never runs.
    Qt::TextFormat format = Qt::RichText;
    EXPECT_FALSE(Check(name, "s33d", [&] {
        auto* label = dialog->findChild<QLabel*>("station");
        shown = label->text();
        format = label->textFormat();
        Click("Cancel");
    }));
    EXPECT_EQ(shown, name);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(dialog->windowTitle(), "Enter Code");
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Check("Esc", "s33d", [&] { QTest::keyClick(dialog.get(), Qt::Key_Escape); }));
    EXPECT_TRUE(asked);
}

}  // namespace
