// Answers a modal dialog from inside the event loop that runs it (an exec() of the code under
// test), as a person at the screen would.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

namespace vesktest {

// Runs `answer` once on the first visible modal window of type T, from inside whatever event
// loop is running then (an exec() of the code under test). `seen` tells whether it ran.
template <typename T>
class OnModal {
public:
    explicit OnModal(std::function<void(T*)> answer) : m_answer(std::move(answer)) {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) return;
            m_timer.stop();
            seen = true;
            m_answer(dialog);
        });
        m_timer.start();
    }
    bool seen = false;

private:
    std::function<void(T*)> m_answer;
    QTimer m_timer;
};

}  // namespace vesktest
