// The shared window helpers on the offscreen platform: message-box preparation, keeping a
// stored rectangle on the screen, button pictures by icon and by station icon name, and the
// start-up proxy, and tool tips that show names from outside as they are.
#include "uihelpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>

#include "../control/GuiTestSupport.h"
#include "ShownToolTip.h"
#include "programwide.h"

using namespace vesktest;

namespace {

// GuiApp() runs before each test because widgets and pixmaps need a live application object. The
// station icon lookup and the proxies list outlive a test, so TearDown clears both; otherwise a
// lookup or proxy set by one test would still be in force in the next.
struct UiHelpers : ::testing::Test {
    void SetUp() override { GuiApp(); }
    void TearDown() override
    {
        SetStationIconLookup(nullptr);
        proxies.clear();
    }
};

// The icon holds a single pixmap of exactly w by h. Qt scales such an icon down on request but not
// up, so a size larger than w by h reported later shows that the helper did the scaling.
QIcon SolidIcon(int w, int h)
{
    QPixmap p(w, h);
    p.fill(Qt::red);
    return QIcon(p);
}

// A box without buttons gets exactly one, Ok, while Yes and No set beforehand stay the only two.
// CenterBox prepares the box without showing it.
TEST_F(UiHelpers, CenterBoxGivesOkAndExpandingButtons)
{
    QMessageBox empty;
    CenterBox(&empty);
    ASSERT_EQ(empty.buttons().size(), 1);
    EXPECT_EQ(empty.standardButtons(), QMessageBox::Ok);

    QMessageBox two;
    two.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    CenterBox(&two);
    ASSERT_EQ(two.buttons().size(), 2) << "buttons the box has are kept";
    for (QAbstractButton* b : two.buttons()) {
        EXPECT_EQ(b->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        EXPECT_EQ(b->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    }
    EXPECT_FALSE(two.isVisible()) << "the caller runs the box";
}

// Names from outside (file names, play lists' item names) that look like markup show as they are in
// a tool tip, spaces and line breaks included; a long name with spaces breaks at them to fit the
// screen, as a plain tip does, rather than running off it.
TEST_F(UiHelpers, PlainToolTipShowsTheTextAsItIs) {
    // 18 characters repeated 14 times give 252, and the markup added in the last case makes 262:
    // long enough to need wrapping, with spaces to break at.
    const QString words = QStringLiteral("Morning show take ").repeated(14);
    // The entity case guards against decoding: "&amp;" has to appear as those five characters, not
    // as a single ampersand.
    const QString cases[] = {
        QStringLiteral("<img src=\"/etc/hostname\"><b>take</b>"),
        QStringLiteral("<b>take</b>.wav"),
        QStringLiteral("<qt>interview"),
        QStringLiteral("a &amp; b &lt;c&gt; &#65; \"quoted\" 'single'"),
        QStringLiteral("<!-- hidden --> and <script>x</script>"),
        QStringLiteral("  two  leading, two  inner and a\ttab  "),
        QStringLiteral("first line\nsecond <i>line</i>"),
        QString::fromUtf8("Morgen<sendung> \u00fcber \u20ac \U0001F399"),
        QStringLiteral("plain take"),
        words + QStringLiteral("<b>end</b>"),
    };
    for (const QString& name : cases) {
        SCOPED_TRACE(name.toStdString());
        const QString tip = PlainToolTip(name);
        EXPECT_EQ(shownToolTip(tip), name);
        // Shown by Qt's own tip window.
        QToolTip::showText(QPoint(10, 10), tip);
        // QToolTip gives no access to its window, so it is looked up among the top-level widgets
        // by the name of Qt's private class.
        QWidget* shown = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible()) shown = w;
        ASSERT_NE(shown, nullptr);
        EXPECT_LE(shown->width(), QGuiApplication::primaryScreen()->geometry().width());
        QToolTip::hideText();
    }
    EXPECT_TRUE(PlainToolTip(QString()).isEmpty()) << "no text, no tip";
}

TEST_F(UiHelpers, StoredRectanglesAreKeptOnTheScreen)
{
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    ASSERT_GT(s.width(), 100);
    // A stored rectangle larger than the screen becomes half the screen's size, not half its own.
    // Odd sizes round up: 801 gives 401.
    const int halfW = (s.width() + 1) / 2;
    const int halfH = (s.height() + 1) / 2;
    // QRect's right() and bottom() are the last pixel inside, hence the w - 1 and h - 1. On a
    // screen spanning 0 to 799, a width of 200 gives left = 399 - 99 = 300, so the window covers
    // 300 to 499.
    auto centred = [&](int w, int h) {
        const int left = (s.left() + s.right()) / 2 - (w - 1) / 2;
        const int top = (s.top() + s.bottom()) / 2 - (h - 1) / 2;
        return QRect(left, top, w, h);
    };
    struct Case {
        const char* what;
        QRect stored;
        // The rectangle expected afterwards. In the last case the stored right edge is s.right() -
        // 50 + 199, which is 149 pixels past the screen; the size is kept and only the place
        // changes.
        QRect applied;
    } cases[] = {
        {"tiny grows to 10 x 10 in place", QRect(20, 30, 3, 3), QRect(20, 30, 10, 10)},
        {"inside stays", QRect(10, 10, 200, 100), QRect(10, 10, 200, 100)},
        {"larger than the screen is halved and centred", QRect(0, 0, s.width() + 1000, s.height() + 900),
         centred(halfW, halfH)},
        {"touching the edge counts as outside", QRect(0, 0, 200, 100), centred(200, 100)},
        {"hanging over the right edge is centred", QRect(s.right() - 50, 40, 200, 100), centred(200, 100)},
    };
    for (const Case& c : cases) {
        QWidget w;
        QRect r = c.stored;
        // The result is written back through the pointer and also applied to the widget, so both
        // are compared.
        AdjustWindowPosition(&w, &r);
        EXPECT_EQ(r, c.applied) << c.what;
        EXPECT_EQ(getWindowPosition(&w), c.applied) << c.what;
    }
}

// A rectangle far from every screen is not centred like one hanging over an edge: neither it nor
// the widget's geometry changes. A null rectangle is accepted and leaves the widget alone too.
TEST_F(UiHelpers, RectangleWithoutAScreenChangesNothing)
{
    QWidget w;
    w.setGeometry(5, 6, 70, 80);
    QRect r(-50000, -50000, 300, 200);
    AdjustWindowPosition(&w, &r);
    EXPECT_EQ(r, QRect(-50000, -50000, 300, 200));
    EXPECT_EQ(w.geometry(), QRect(5, 6, 70, 80));
    AdjustWindowPosition(&w, nullptr);
    EXPECT_EQ(w.geometry(), QRect(5, 6, 70, 80));
}

TEST_F(UiHelpers, ButtonPicturesFillTheButton)
{
    struct Case {
        const char* what;
        QIcon icon;
    } cases[] = {{"large picture", SolidIcon(400, 300)}, {"small picture scaled up", SolidIcon(8, 8)}};
    for (const Case& c : cases) {
        QPushButton b(QStringLiteral("Connect"));
        b.resize(120, 60);
        SetPushButtonIcon(&b, c.icon);
        EXPECT_TRUE(b.text().isEmpty()) << c.what;
        EXPECT_EQ(b.iconSize(), QSize(120, 60)) << c.what;
        // Sizes are listed for the disabled mode only if a pixmap was added for it; without one Qt
        // would derive a greyed picture.
        EXPECT_FALSE(b.icon().availableSizes(QIcon::Disabled).isEmpty()) << c.what << ": disabled shows the picture";
        // The picture covers the button in at least one direction.
        const QSize shown = b.icon().actualSize(QSize(120, 60));
        // One matching side is enough because a picture that keeps its proportions rarely fills
        // both: 400 x 300 fits as 80 x 60, and 8 x 8 as 60 x 60. Left unscaled, the small one
        // would report 8 x 8 and fail.
        EXPECT_TRUE(shown.width() == 120 || shown.height() == 60) << c.what;
    }
    QPushButton untouched(QStringLiteral("Keep"));
    SetPushButtonIcon(&untouched, QIcon());
    EXPECT_EQ(untouched.text(), "Keep") << "a null icon changes nothing";
}

// The button's whatsThis text holds its own style sheet while a station icon is shown. The calls
// build on each other: save, keep, then restore.
TEST_F(UiHelpers, StationIconKeepsAndRestoresTheButtonStyle)
{
    // Names other than studio.png yield a null icon, which is how a missing picture is reported.
    SetStationIconLookup([](const QString& name) { return name == "studio.png" ? SolidIcon(64, 64) : QIcon(); });
    const QString own = QStringLiteral("QPushButton { color: blue; }");
    QPushButton b;
    b.resize(64, 64);
    b.setStyleSheet(own);

    SetPushButtonIcon(&b, QStringLiteral("studio.png"));
    EXPECT_EQ(b.whatsThis(), own);
    EXPECT_TRUE(b.styleSheet().contains("border-image: none"));
    EXPECT_FALSE(b.icon().isNull());

    // Saving again here would store the icon's style sheet over the button's own, which could then
    // not be restored.
    SetPushButtonIcon(&b, QStringLiteral("studio.png"));
    EXPECT_EQ(b.whatsThis(), own) << "a second station icon keeps the saved style";

    // A name without a picture ends the icon state: the saved style returns, the store is emptied
    // and the old icon is removed.
    SetPushButtonIcon(&b, QStringLiteral("missing.png"));
    EXPECT_EQ(b.styleSheet(), own);
    EXPECT_TRUE(b.whatsThis().isEmpty());
    EXPECT_TRUE(b.icon().isNull());

    // With whatsThis empty there is nothing to put back, and restoring regardless would wipe the
    // style sheet.
    QPushButton plain;
    plain.setStyleSheet(own);
    SetPushButtonIcon(&plain, QStringLiteral("missing.png"));
    EXPECT_EQ(plain.styleSheet(), own) << "nothing saved, nothing restored";
}

// AddNetWorkProxy reads the shared proxies list, and its first entry alone decides: an HTTP proxy
// in second place is ignored. DefaultProxy is what a manager reports when none was set on it.
TEST_F(UiHelpers, ProxyOnlyWhenTheFirstFoundIsAProxy)
{
    const QNetworkProxy http(QNetworkProxy::HttpProxy, "127.0.0.1", 3128);
    const QNetworkProxy none(QNetworkProxy::NoProxy);
    struct Case {
        const char* what;
        QList<QNetworkProxy> found;
        QNetworkProxy::ProxyType expected;
    } cases[] = {
        {"nothing found", {}, QNetworkProxy::DefaultProxy},
        {"no proxy first", {none, http}, QNetworkProxy::DefaultProxy},
        {"proxy first", {http, none}, QNetworkProxy::HttpProxy},
    };
    for (const Case& c : cases) {
        proxies = c.found;
        QNetworkAccessManager m;
        AddNetWorkProxy(&m);
        EXPECT_EQ(m.proxy().type(), c.expected) << c.what;
    }
    // Nothing is compared here; the call only has to accept a format with arguments and return.
    TraceL(3, "%s %d", "nothing", 1);
}

}  // namespace
