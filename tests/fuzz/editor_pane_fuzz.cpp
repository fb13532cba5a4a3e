// Links dropped onto the editor's play list come from anywhere (other programs, browsers): any
// uri-list, followed by any moves, removals and renames of rows, must leave one file record per
// row with the row's path, and never crash or hang.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "edit.h"
#include "envelope.h"
#include "fileview.h"
#include "playlist.h"
#include "playlistmodel.h"
#include "ui_edit.h"

namespace {

// A short 16-bit stereo WAV file.
void writeWav(const char* name, int frames) {
    FILE* f = fopen(name, "wb");
    if (f == nullptr) return;
    const uint32_t data = static_cast<uint32_t>(frames) * 4, riff = data + 36, fmt = 16, rate = 48000,
                   bytes = rate * 4;
    const uint16_t pcm = 1, channels = 2, align = 4, bits = 16;
    fwrite("RIFF", 1, 4, f);
    fwrite(&riff, 4, 1, f);
    fwrite("WAVEfmt ", 1, 8, f);
    fwrite(&fmt, 4, 1, f);
    fwrite(&pcm, 2, 1, f);
    fwrite(&channels, 2, 1, f);
    fwrite(&rate, 4, 1, f);
    fwrite(&bytes, 4, 1, f);
    fwrite(&align, 2, 1, f);
    fwrite(&bits, 2, 1, f);
    fwrite("data", 1, 4, f);
    fwrite(&data, 4, 1, f);
    for (int i = 0; i < frames * 2; ++i) {
        const int16_t v = static_cast<int16_t>((i * 97) % 20000 - 10000);
        fwrite(&v, 2, 1, f);
    }
    fclose(f);
}

// The private folder holding a.wav, b.wav, c.bwf and other.lpl. Each input runs inside it, so
// that links such as "file:a.wav" resolve there; the fuzzer's own paths are relative to where it
// was started, so the working folder goes back after each input.
QString folder;

struct InFolder {
    char previous[4096];
    InFolder() {
        if (getcwd(previous, sizeof previous) == nullptr || chdir(QFile::encodeName(folder).constData()) != 0)
            abort();
    }
    ~InFolder() {
        if (chdir(previous) != 0) abort();
    }
};

void resetList(Edit* e);

Edit* editor() {
    static Edit* e = [] {
        // The platform is an argument: the environment is not written once threads may run.
        static int argc = 3;
        static char name[] = "editor_pane_fuzz", option[] = "-platform", platform[] = "offscreen";
        static char* argv[] = {name, option, platform, nullptr};
        new QApplication(argc, argv);
        // The editor saves the play list (with a sync to disk) after every change: in memory
        // (/dev/shm) that costs nothing, on a disk it would cost most of each input.
        char tmpl[] = "/dev/shm/vesk-pane-fuzz.XXXXXX";
        char fallback[] = "/tmp/vesk-pane-fuzz.XXXXXX";
        const char* where = mkdtemp(tmpl);
        if (where == nullptr) where = mkdtemp(fallback);
        if (where == nullptr) abort();
        folder = QString::fromLocal8Bit(where);
        atexit([] { QDir(folder).removeRecursively(); });
        InFolder inside;
        writeWav("a.wav", 4800);
        writeWav("b.wav", 2400);
        writeWav("c.bwf", 1200);
        FILE* other = fopen("other.lpl", "wb");
        if (other == nullptr) abort();
        fputs(
            "[size]\nsize=2\n[item_0]\nname=b.wav\nfriendly-name=B\npart_0\\start=100\npart_0\\end=200\n"
            "[item_1]\nname=a.wav\n",
            other);
        fclose(other);
        auto* made = new Edit;
        made->setPath(QDir::currentPath());
        // The file list would follow every save of the play list on a thread of its own, at
        // times no input decides; its allocations would land in whichever input runs then.
        made->fileModel()->setOption(QFileSystemModel::DontWatchForChanges);
        resetList(made);
        return made;
    }();
    return e;
}

// The play list every input starts from, loaded. Each input ends by loading it again, so that
// what the input made (records, rows, the list's settings) is freed within the same input: an
// input that allocates more than it frees makes libFuzzer look for leaks, which costs more
// than the input itself.
void resetList(Edit* e) {
    FILE* f = fopen("list.lpl", "wb");
    if (f == nullptr) abort();
    fputs("[size]\nsize=2\n[item_0]\nname=a.wav\n[item_1]\nname=b.wav\nfriendly-name=Second\n", f);
    fclose(f);
    e->newfileselected(QDir::current().absoluteFilePath(QStringLiteral("list.lpl")), 0);
    if (e->recordCount() != 2) abort();
    // Deferred deletions and zero-time timers (the views' delayed layouts) run now, not in the
    // next input.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void checkRecordsMatchRows(Edit* e) {
    PlaylistModel* rows = e->playlistModel();
    if (e->recordCount() != rows->rowCount()) abort();
    for (int r = 0; r < rows->rowCount(); ++r)
        if (playlist::Path(&e->records()[r]) != rows->pathAt(r)) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Edit* e = editor();
    InFolder inside;
    // Up to 8 operation bytes first, then the dropped uri-list.
    const size_t ops = size < 8 ? size : 8;
    QMimeData mime;
    mime.setData(QStringLiteral("text/uri-list"),
                 QByteArray(reinterpret_cast<const char*>(data + ops), static_cast<int>(size - ops)));
    e->filesdropped(mime.urls());
    checkRecordsMatchRows(e);
    PlaylistModel* rows = e->playlistModel();
    for (size_t i = 0; i < ops; ++i) {
        const int count = rows->rowCount();
        if (count == 0) break;
        const int row = (data[i] >> 2) % count;
        switch (data[i] & 3) {
            case 0:  // a move by drag and drop: the row is inserted elsewhere, then the old one goes
                rows->insertRow(0, rows->item(row)->clone());
                rows->removeRow(row + 1);
                break;
            case 1:
                if (count > 1) rows->removeRow(row);
                break;
            case 2:
                e->PlayListFileNrUpdated(row);
                e->onNameRenamed(QStringLiteral("B"), QString());
                break;
            default:
                e->PlayListFileNrUpdated(row);
                break;
        }
        checkRecordsMatchRows(e);
    }
    // The waveform view works on the records as they are now.
    Envelope* view = e->form()->env;
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(5, 20), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    QMouseEvent move(QEvent::MouseMove, QPoint(60, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    // The drag's selection is stored when the button goes up, into the list as the input left it
    // (a drag still open would be stored over the fresh list that the next input starts from).
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(60, 20), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(view, &release);
    // Drawn into one image kept for the run: a new pixmap per input would cost a fresh mapping
    // of half a megabyte each time, more than the drawing.
    static QImage canvas;
    if (canvas.size() != view->size()) canvas = QImage(view->size(), QImage::Format_ARGB32_Premultiplied);
    view->render(&canvas);
    resetList(e);
    return 0;
}
