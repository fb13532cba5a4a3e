#include "ftpProgress.h"

#include <QDialog>
#include <QProgressBar>

#include "ui_upload.h"

ftpProgress::ftpProgress(Ui_Upload* form, QDialog* dialog) : QObject(dialog), form_(form) {
    // Queued: the bar belongs to the GUI thread, the percent comes from the worker.
    connect(this, &ftpProgress::percent, form_->progressBar, &QProgressBar::setValue, Qt::QueuedConnection);
}

void ftpProgress::PercentDone(int pct, bool* abort) {
    if (abort) *abort = false;
    emit percent(pct);
}

void ftpProgress::ProgressInfo(const char*, const char*) {}
