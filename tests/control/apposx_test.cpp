// The application object classifies the desktop's file-open events, and the platform services
// free their notice while it is destroyed. Each test makes and destroys its own application.
#include <gtest/gtest.h>

#include <QFileOpenEvent>
#include <QSignalSpy>

#include "GuiTestSupport.h"
#include "apposx.h"
#include "xplatform.h"

using namespace vesktest;

namespace {

int argc = 1;
char name[] = "apposx_test";
char* argv[] = {name, nullptr};

TEST(AppObject, FileOpenEventsAreClassified)
{
    QtTestHome();
    auto app = std::make_unique<AppOSX>(argc, argv);
    struct Case {
        const char* url;
        int links, phonebooks, files;
    } cases[] = {
        {"vesk://127.0.0.1:5004?Name=Studio", 1, 0, 0},
        {"VESK://127.0.0.1?connect=1", 1, 0, 0},
        {"https://127.0.0.1/books/STATIONS.CSV", 0, 1, 0},
        {"http://127.0.0.1/list.csv", 0, 1, 0},
        {"https://127.0.0.1/page.html", 0, 0, 0},
        {"file:///tmp/take.wav", 0, 0, 1},
        {"ftp://127.0.0.1/x.csv", 0, 0, 0},
    };
    for (const Case& c : cases) {
        QSignalSpy links(app.get(), &AppOSX::newURL);
        QSignalSpy books(app.get(), &AppOSX::newPhonebookURL);
        QSignalSpy files(app.get(), &AppOSX::openDropFile);
        QFileOpenEvent e{QUrl(QString::fromLatin1(c.url))};
        EXPECT_TRUE(app->event(&e)) << c.url;
        EXPECT_EQ(links.count(), c.links) << c.url;
        EXPECT_EQ(books.count(), c.phonebooks) << c.url;
        EXPECT_EQ(files.count(), c.files) << c.url;
        EXPECT_EQ(app->lastUrl(), QUrl(QString::fromLatin1(c.url))) << c.url;
        if (c.files > 0) {
            EXPECT_EQ(files.at(0).at(0).toUrl(), QUrl(QString::fromLatin1(c.url)));
        }
    }
}

TEST(AppObject, RingingNoticeIsFreedWithTheApplication)
{
    QtTestHome();
    auto app = std::make_unique<AppOSX>(argc, argv);
    platform.CallStatus(1, "caller", 34);
    ASSERT_NE(platform.notice(), nullptr);
    ASSERT_NE(platform.loopingSound(), nullptr);
    app.reset();
    EXPECT_EQ(platform.notice(), nullptr);
    EXPECT_EQ(platform.loopingSound(), nullptr);
}

}  // namespace
