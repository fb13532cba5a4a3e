// The three call dialogs on the offscreen platform: what each button reports and in which
// order, which buttons can be hidden, that outside names stay plain text, and the redial
// countdown with its tries.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "../control/GuiTestSupport.h"
#include "asktocall.h"
#include "callwarning.h"
#include "redial.h"
#include "ui_asktocall.h"
#include "ui_callwarning.h"
#include "ui_redial.h"

using namespace vesktest;

namespace {

struct CallDialogs : ::testing::Test {
    void SetUp() override { GuiApp(); }
};

TEST_F(CallDialogs, CallWarningFormAndButtons)
{
    callwarning w;
    EXPECT_EQ(w.size(), QSize(400, 190));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w.form()->pickup->isDefault());
    for (QPushButton* b : {w.form()->pickup, w.form()->ignore, w.form()->reject})
        EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
    EXPECT_EQ(w.form()->pickup->text(), "Pickup call");
    EXPECT_EQ(w.form()->ignore->text(), "Ignore");
    EXPECT_EQ(w.form()->reject->text(), "Reject");

    struct Case {
        QPushButton* button;
        const char* word;
    } cases[] = {{w.form()->pickup, "pickup"}, {w.form()->ignore, "ignore"}, {w.form()->reject, "reject"}};
    w.show();
    for (const Case& c : cases) {
        QSignalSpy spy(&w, &callwarning::cwbutton);
        QTest::mouseClick(c.button, Qt::LeftButton);
        ASSERT_EQ(spy.count(), 1) << c.word;
        EXPECT_EQ(spy.at(0).at(0).toString(), c.word);
        EXPECT_TRUE(w.isVisible()) << "the dialog does not close itself";
    }
}

TEST_F(CallDialogs, CallWarningHidesOnlyExactButtonNames)
{
    struct Case {
        const char* name;
        bool pickup, ignore, reject;    // visible afterwards
    } cases[] = {
        {"pickup", false, true, true}, {"ignore", true, false, true}, {"reject", true, true, false},
        {"Reject", true, true, true},  {"", true, true, true},         {"reject ", true, true, true},
    };
    for (const Case& c : cases) {
        callwarning w;
        w.show();
        w.hideButton(QString::fromLatin1(c.name));
        EXPECT_EQ(w.form()->pickup->isVisible(), c.pickup) << c.name;
        EXPECT_EQ(w.form()->ignore->isVisible(), c.ignore) << c.name;
        EXPECT_EQ(w.form()->reject->isVisible(), c.reject) << c.name;
    }
}

TEST_F(CallDialogs, CallerNamesAreShownAsPlainText)
{
    const QString name = QStringLiteral("<img src=x><a href='http://127.0.0.1/'>Studio</a>");
    callwarning w;
    w.setLabel(name);
    EXPECT_EQ(w.form()->label->textFormat(), Qt::PlainText);
    EXPECT_EQ(w.form()->label->text(), name);
    asktocall a;
    a.setLabel(name);
    EXPECT_EQ(a.form()->label->textFormat(), Qt::PlainText);
    EXPECT_EQ(a.form()->label->text(), name);
}

TEST_F(CallDialogs, AskToCallHidesBeforeCallingAndDoneNeverCalls)
{
    asktocall a;
    EXPECT_EQ(a.size(), QSize(403, 144));
    EXPECT_TRUE(a.form()->call->isDefault());
    EXPECT_EQ(a.form()->reject->text(), "Done");
    a.show();
    QStringList order;
    QObject::connect(&a, &asktocall::hideme, [&] { order << "hideme"; });
    QObject::connect(&a, &asktocall::Call, [&](bool on) { order << (on ? "call-true" : "call-false"); });
    QTest::mouseClick(a.form()->call, Qt::LeftButton);
    EXPECT_EQ(order, QStringList({"hideme", "call-true"}));
    order.clear();
    QTest::mouseClick(a.form()->reject, Qt::LeftButton);
    EXPECT_EQ(order, QStringList({"hideme"}));
}

TEST_F(CallDialogs, RedialCountsDownAndRunsOutOfTries)
{
    Redial r;
    EXPECT_EQ(r.windowTitle(), "Redial");
    EXPECT_EQ(r.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(r.form()->buttonBox->button(QDialogButtonBox::Ok)->text(), "Redial now");
    r.Init(5, 2);
    QSignalSpy timeouts(&r, &Redial::timeout);

    ASSERT_EQ(r.WaitNext("No answer", "Studio A"), 1);
    EXPECT_EQ(r.form()->errortext->text(), "No answer");
    EXPECT_EQ(r.form()->redialcount->text(), "Redialing in 05 seconds...");
    EXPECT_EQ(r.form()->triescount->text(), "Number of tries left : 2\nCalling:Studio A");
    EXPECT_TRUE(r.isVisible());
    for (int s = 4; s >= 1; s--) {
        r.sectimer();
        EXPECT_EQ(r.form()->redialcount->text(), QStringLiteral("Redialing in 0%1 seconds...").arg(s));
        EXPECT_EQ(timeouts.count(), 0);
    }
    r.sectimer();
    EXPECT_EQ(timeouts.count(), 1);
    EXPECT_FALSE(r.isVisible());
    EXPECT_FALSE(r.counting());

    ASSERT_EQ(r.WaitNext("Busy", "Studio A"), 1);
    EXPECT_EQ(r.form()->triescount->text(), "Number of tries left : 1\nCalling:Studio A");
    r.on_buttonBox_accepted();
    EXPECT_EQ(timeouts.count(), 2) << "Redial now dials at once";

    EXPECT_EQ(r.WaitNext("Busy", "Studio A"), 0) << "no tries left";
    EXPECT_EQ(r.triesLeft(), 2) << "giving up restores the tries";
    EXPECT_FALSE(r.isVisible());
    EXPECT_EQ(r.WaitNext("Busy", "Studio A"), 1) << "a later failure starts again";
    r.on_buttonBox_rejected();
    EXPECT_FALSE(r.counting());
    EXPECT_EQ(timeouts.count(), 2) << "Cancel never dials";
}

TEST_F(CallDialogs, RedialOfOneSecondDialsOnItsFirstTick)
{
    Redial r;
    r.Init(1, 1);
    QSignalSpy timeouts(&r, &Redial::timeout);
    ASSERT_EQ(r.WaitNext("No answer", "B"), 1);
    EXPECT_EQ(r.form()->redialcount->text(), "Redialing in 01 seconds...");
    // The dialog's own one-second timer drives it.
    EXPECT_TRUE(timeouts.wait(5000));
    EXPECT_EQ(timeouts.count(), 1);
    EXPECT_FALSE(r.isVisible());
}

}  // namespace
