// Shared set-up of the live screen tests: the offscreen application with its own HOME, an INI
// settings store of the test's own, the one engine owner, the screen, and a record of every
// message box the screen or the owner showed (answered by a test's choice instead of a modal run).
#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QThread>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../control/GuiTestSupport.h"
#include "clivelib.h"
#include "livewindow.h"
#include "programwide.h"
#include "ui_livewindow.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace vesktest {

struct Box {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    Qt::TextFormat format;
};

// Polls with the events processed in between until done holds or ms have passed.
inline bool WaitUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// The boxes the engine owner showed.
inline std::vector<Box>& OwnerBoxes() {
    static std::vector<Box> boxes;
    return boxes;
}

struct LiveScreen {
    TempDir dir;
    std::unique_ptr<QSettings> store;
    std::unique_ptr<CLiveLib> owner;
    std::unique_ptr<LiveWindow> screen;
    std::vector<Box> boxes;
    // The button a question is answered with ("Yes", "No"); empty closes it unanswered.
    QString answer;

    explicit LiveScreen(bool make = true) {
        GuiApp();
        store = std::make_unique<QSettings>(QString::fromStdString(dir.file("settings.ini")),
                                            QSettings::IniFormat);
        inisettings = store.get();
        owner = std::make_unique<CLiveLib>();
        ControlLiveLib = owner.get();
        owner->settings = store.get();
        LiveBase::messageBoxHook = [this](QMessageBox* b) { Record(b); };
        OwnerBoxes().clear();
        CLiveLib::messageBoxHook = [](QMessageBox* b) {
            OwnerBoxes().push_back({b->windowTitle(), b->text(), b->icon(), b->textFormat()});
        };
        if (make) Make();
    }
    ~LiveScreen() {
        screen.reset();
        owner.reset();
        ControlLiveLib = nullptr;
        inisettings = nullptr;
        LiveBase::messageBoxHook = nullptr;
        CLiveLib::messageBoxHook = nullptr;
    }
    void Make() {
        screen = std::make_unique<LiveWindow>();
        screen->resize(389, 564);
        screen->show();
        QCoreApplication::processEvents();
    }
    void Record(QMessageBox* b) {
        boxes.push_back({b->windowTitle(), b->text(), b->icon(), b->textFormat()});
        for (QAbstractButton* button : b->buttons())
            if (!answer.isEmpty() && button->text() == answer) {
                button->click();
                return;
            }
    }
    Ui::LiveWindow* ui() const { return screen->form(); }
    QString BoxTexts() const {
        QString all;
        for (const Box& b : boxes) all += b.title + ": " + b.text + " | ";
        return all;
    }
    bool HasBox(const QString& title) const {
        for (const Box& b : boxes)
            if (b.title == title) return true;
        return false;
    }
    // Hands the station to the owner and the screen as the chooser does.
    void Choose(StationProfile s) {
        owner->NewProfile(&s);
        screen->NewProfile(&s, 0);
    }
};

}  // namespace vesktest
