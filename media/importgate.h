// One import at a time. An import's progress lets events run, and among them a file handed to
// the program (a second start, a drop) would start a second import over the first. Whoever runs
// an import holds the gate: the import dialog from its question to its end, the main window
// until it has told the user where a file went. A file that arrives meanwhile waits for `idle`.
#pragma once

#include <QObject>

class ImportGate : public QObject {
    Q_OBJECT
public:
    static ImportGate* instance();
    bool busy() const { return holders_ > 0; }
    void enter() { ++holders_; }
    // Emits `idle` when the last holder leaves.
    void leave();

    // Holds the gate for a scope.
    struct Hold {
        Hold() { instance()->enter(); }
        ~Hold() { instance()->leave(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

signals:
    void idle();

private:
    int holders_ = 0;
};
