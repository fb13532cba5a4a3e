// The upload dialog's progress callback: takes percent values on the transfer's worker thread
// and hands them to the progress bar on the GUI thread through a queued signal.
#pragma once

#include <QObject>

#include "CkFtp2Progress.h"

class QDialog;
class Ui_Upload;

class ftpProgress : public QObject, public CkFtp2Progress {
    Q_OBJECT
public:
    ftpProgress(Ui_Upload* form, QDialog* dialog);

    void PercentDone(int pct, bool* abort) override;
    void ProgressInfo(const char* name, const char* value) override;

signals:
    void percent(int pct);

private:
    Ui_Upload* form_;
};
