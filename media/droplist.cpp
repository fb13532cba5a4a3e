/*
 * Decides once, when a drag enters, whether it carries a link ending in .wav or .lpl; the move and
 * drop handlers rely on that flag and pass other drags on to QListView.
 */
#include "droplist.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

DropList::DropList(QWidget* parent) : QListView(parent) {}

void DropList::dragEnterEvent(QDragEnterEvent* event) {
    m_external = false;
    const QMimeData* mime = event->mimeData();
    if (mime->hasFormat(QStringLiteral("text/uri-list")) && mime->hasUrls()) {
        for (const QUrl& url : mime->urls()) {
            const QString text = url.toString();
            if (text.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive) ||
                text.endsWith(QLatin1String(".lpl"), Qt::CaseInsensitive))
                m_external = true;
        }
    }
    if (m_external)
        event->acceptProposedAction();
    else
        QListView::dragEnterEvent(event);
}

void DropList::dragMoveEvent(QDragMoveEvent* event) {
    if (!m_external) QListView::dragMoveEvent(event);
}

void DropList::dropEvent(QDropEvent* event) {
    // The whole list of links goes out, other file types included: "a.wav" dropped together with
    // "b.txt" sends both.
    if (event->mimeData()->hasUrls()) emit filesdropped(event->mimeData()->urls());
    if (m_external) {
        event->acceptProposedAction();
        return;
    }
    QListView::dropEvent(event);
}
