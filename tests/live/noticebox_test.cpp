// Where a notice box stands: beside the window it tells about when the screen has room, else in
// a free place on the screen nearest the window's middle, else where it hides the least; and a
// box shown over a real live screen keeps clear of its controls.
#include "noticebox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QTest>

#include "LiveScreenSupport.h"

using namespace vesktest;

namespace {

// Readable rectangles and points in failure messages.
std::string Text(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

TEST(NoticeBoxPlace, BesideTheWindowElseInAFreePlaceElseWhereItHidesLeast) {
    const QRect screen(0, 0, 1600, 1000);
    const QSize box(300, 150);
    // Everything but a hole at 100,600 400x300.
    const QList<QRect> allButAHole = {QRect(0, 0, 1600, 600), QRect(0, 900, 1600, 100),
                                      QRect(0, 600, 100, 300), QRect(500, 600, 1100, 300)};
    const struct {
        const char* what;
        QRect window;
        QList<QRect> keepClear;
        QPoint at;
    } cases[] = {
        {"room at the right", QRect(0, 0, 320, 480), {}, QPoint(328, 0)},
        {"the window at the right edge", QRect(1280, 0, 320, 480), {}, QPoint(972, 0)},
        {"another window at the right", QRect(400, 0, 320, 480), {QRect(720, 0, 400, 500)}, QPoint(92, 0)},
        {"the window as wide as the screen", QRect(0, 0, 1600, 480), {}, QPoint(0, 488)},
        {"the window as wide as the screen, at its bottom", QRect(0, 520, 1600, 480), {}, QPoint(0, 362)},
        {"low on the screen: lifted to fit", QRect(0, 900, 320, 100), {}, QPoint(328, 850)},
        {"the window fills the screen: the free place", screen, allButAHole, QPoint(200, 600)},
        {"nothing free: where the least is hidden",
         screen,
         {screen, QRect(0, 0, 800, 1000)},
         QPoint(800, 424)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint at = NoticeBox::Place(box, c.window, screen, c.keepClear);
        EXPECT_EQ(at, c.at) << at.x() << "," << at.y();
        EXPECT_TRUE(screen.contains(QRect(at, box)));
    }
}

// A notice over the live screen itself (the screen is the box's window) meets none of its
// buttons and faders, in portrait and in landscape, on a screen of its own size and on a larger
// one.
TEST(NoticeBoxPlace, OverTheLiveScreenItMeetsNoControl) {
    LiveScreen t;
    const struct {
        QRect screen;
        QRect window;
    } cases[] = {
        {QRect(0, 0, 1600, 1000), QRect(0, 0, 389, 564)},
        {QRect(0, 0, 1600, 1000), QRect(0, 0, 1600, 1000)},
        {QRect(0, 0, 1280, 720), QRect(0, 0, 1280, 720)},
        {QRect(0, 0, 1600, 1000), QRect(700, 100, 900, 900)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Text(c.window) + " on " + Text(c.screen));
        NoticeBox::screenAreaHook = [&c](const QWidget*) { return c.screen; };
        t.screen->setGeometry(c.window);
        ASSERT_TRUE(WaitUntil([&] { return t.screen->geometry() == c.window; }, 20000));
        QCoreApplication::processEvents();
        auto* box = new NoticeBox(QStringLiteral("notice"), t.screen.get());
        box->Tell(QMessageBox::Information, QStringLiteral("Recording"),
                  QStringLiteral("Record is on, but nothing is recorded while the microphone is off.\n"
                                 "The recording begins when the microphone is switched on."));
        ASSERT_TRUE(WaitUntil([&] { return box->isVisible(); }, 20000));
        const QRect frame = box->frameGeometry();
        EXPECT_TRUE(c.screen.contains(frame)) << Text(frame);
        int checked = 0;
        for (QWidget* w : t.screen->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->window() != t.screen.get()) continue;
            if (qobject_cast<QAbstractButton*>(w) == nullptr && qobject_cast<QAbstractSlider*>(w) == nullptr)
                continue;
            const QRect control(w->mapToGlobal(QPoint(0, 0)), w->size());
            EXPECT_FALSE(frame.intersects(control))
                << w->objectName().toStdString() << " at " << Text(control) << ", the box at " << Text(frame);
            checked++;
        }
        EXPECT_GE(checked, 8) << "Record, Play, microphone, Connect, the faders and their buttons";
        box->close();
    }
    NoticeBox::screenAreaHook = nullptr;
}

}  // namespace
