// The main window's side of phonebooks from web addresses: the URL dialog and the load it asks
// for. The load waits in a nested event loop, during which the dialog's queued hideme usually
// deletes it; what the user typed is remembered anyway when the load worked.

#include "choosestation.h"
#include "chooseurl.h"
#include "mainwindow.h"
#include "programwide.h"

void MainWindow::PhonebookFromInternet(QString url) {
    if (chooseUrl == nullptr) {
        chooseUrl = new ChooseURL(this);
        connect(chooseUrl, &ChooseURL::NewURL, this, &MainWindow::NewPhonebookURL, Qt::QueuedConnection);
        connect(chooseUrl, &ChooseURL::hideme, this, &MainWindow::HideChooseURL, Qt::QueuedConnection);
    }
    chooseUrl->init(url);
    chooseUrl->show();
    chooseUrl->raise();
}

void MainWindow::NewPhonebookURL(QString url) {
    if (chooseStation == nullptr) return;
    const bool fromDialog = chooseUrl != nullptr;
    const QMetaObject::Connection ok = connect(chooseStation, &choosestation::PhonebookFromInternetOk, this,
                                               &MainWindow::PhonebookFromInternetOk);
    const int result = chooseStation->AddPhonebookFromInternet(url);
    disconnect(ok);
    if (chooseUrl != nullptr)
        chooseUrl->ready(result);
    else if (fromDialog && result != choosestation::kLoadFailed)
        ChooseURL::remember(url);
}

void MainWindow::HideChooseURL() {
    if (chooseUrl == nullptr) return;
    chooseUrl->hide();
    delete chooseUrl;
    chooseUrl = nullptr;
}
