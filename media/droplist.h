// The editor's play-list view: rows move by drag and drop inside it, and ".wav" files and ".lpl"
// play lists dragged in from outside are handed to the editor as links.
#pragma once

#include <QList>
#include <QListView>
#include <QUrl>

class DropList : public QListView {
    Q_OBJECT
public:
    explicit DropList(QWidget* parent = nullptr);

signals:
    void filesdropped(QList<QUrl> urls);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Set while a drag of sound files from outside is over the view.
    bool m_external = false;
};
