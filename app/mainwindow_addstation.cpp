// The main window's side of the station editor and of the access-code check of seeded
// stations.
#include <QCoreApplication>
#include <QTimer>

#include "addstation.h"
#include "choosestation.h"
#include "mainwindow.h"
#include "stationpincode.h"

bool MainWindow::CheckStationPinCode(QString name, QString seed, QString icon) {
    if (pinCode == nullptr) pinCode = new stationpincode(chooseStation);
    // The dialog is up for as long as the user is asked; a second check meanwhile is refused.
    if (pinCode->isVisible()) return false;
    if (pinCode->checkPinCode(name, seed, icon)) return true;
    if (chooseStation == nullptr || chooseStation->SingleStation()) return false;
    chooseStation->NewSelection(0, 0);
    // A first local station that is seeded as well leaves nothing usable: the program ends.
    if (chooseStation->currentProfile.SecureSeed[0] != '\0')
        QTimer::singleShot(250, qApp, &QCoreApplication::quit);
    return false;
}

void MainWindow::CreateAddStation() {
    if (addStation != nullptr) return;
    addStation = new addstation(this);
    if (chooseStation != nullptr) {
        connect(addStation, &addstation::AddLocalStation, chooseStation, &choosestation::AddLocalStation);
        // Direct, like the hand-over it answers: the editor learns of it before its OK ends.
        connect(chooseStation, &choosestation::StationNotStored, addStation, &addstation::StoreRefused);
    }
    connect(addStation, &addstation::hideme, this, &MainWindow::HideAddStation, Qt::QueuedConnection);
}

void MainWindow::AddStation() {
    CreateAddStation();
    addStation->ShowActionIsAdd(chooseStation != nullptr ? &chooseStation->currentProfile : nullptr);
    ShowDialog(addStation);
}

void MainWindow::EditStation(StationProfile* station, int phonebook, int number) {
    CreateAddStation();
    addStation->ShowActionIsEdit(station, phonebook, number);
    ShowDialog(addStation);
}

void MainWindow::HideAddStation() {
    if (addStation != nullptr) addStation->hide();
    if (chooseStation != nullptr && !chooseStation->isHidden()) {
        chooseStation->repaint();
        chooseStation->activateWindow();
        return;
    }
    ActivateMe();
}
