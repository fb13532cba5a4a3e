// The main window's side of the station editor and of the access-code check of seeded
// stations.
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

#include "addstation.h"
#include "choosestation.h"
#include "mainwindow.h"
#include "stationpincode.h"
#include "uihelpers.h"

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

// The one station form never takes another station over what the user typed into it and has
// not stored (as after a store refused on a full disk): that would drop the input, or store it
// as the other station's. Asked for the station it holds, it comes forward as it is.
void MainWindow::AddStation() {
    CreateAddStation();
    if (!addStation->HoldsInput())
        addStation->ShowActionIsAdd(chooseStation != nullptr ? &chooseStation->currentProfile : nullptr);
    else if (addStation->editMode != 0)
        return TellStationInputKept();
    ShowDialog(addStation);
}

void MainWindow::EditStation(StationProfile* station, int phonebook, int number) {
    CreateAddStation();
    if (!addStation->HoldsInput()) {
        addStation->ShowActionIsEdit(station, phonebook, number);
    } else if (!addStation->ShowsEditOf(station, phonebook, number)) {
        if (chooseStation != nullptr) chooseStation->EditRefused();
        return TellStationInputKept();
    }
    ShowDialog(addStation);
}

// Says why the station asked for did not open, then brings the form with the input forward.
void MainWindow::TellStationInputKept() {
    const QString title = addStation->windowTitle();
    QMessageBox box(QMessageBox::Information, title,
                    tr("The window \"%1\" holds what you typed, not stored yet. Store it with Ok or "
                       "drop it with Cancel there, then try again.")
                        .arg(title),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("stationInputKept"));
    CenterBox(&box);
    box.exec();
    ShowDialog(addStation);
    addStation->activateWindow();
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
