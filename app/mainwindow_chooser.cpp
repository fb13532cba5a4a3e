// The main window's side of the station chooser: creating it with its connections, the
// settings it is given, showing and hiding it, and the phonebooks it loads at start-up.
#include <QFileDialog>
#include <QSettings>

#include "choosestation.h"
#include "clivelib.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "options.h"
#include "programwide.h"

void MainWindow::CreateChooser() {
    chooseStation = new choosestation(this);
    connect(chooseStation, &choosestation::PhonebookFromInternet, this, &MainWindow::PhonebookFromInternet);
    connect(chooseStation, &choosestation::AskToCall, this, &MainWindow::AskToCall);
    connect(chooseStation, &choosestation::NewGuestName, ControlLiveLib, &CLiveLib::NewGuestName);
    connect(chooseStation, &choosestation::EditStation, this, &MainWindow::EditStation);
    connect(chooseStation, &choosestation::AddNewStation, this, &MainWindow::AddStation);
    connect(chooseStation, &choosestation::AddFromFile, this, &MainWindow::PhonebookFromFile);
    connect(chooseStation, &choosestation::hideme, this, &MainWindow::HideChooseStation,
            Qt::QueuedConnection);
    connect(chooseStation, &choosestation::NewProfile, this, &MainWindow::NewProfile);
    if (options != nullptr)
        connect(chooseStation, &choosestation::GetPhonebookCredentials, options,
                &Options::GetPhonebookCredentials, Qt::DirectConnection);
    // Both are answered while the engine owner waits for them, on the GUI thread.
    connect(ControlLiveLib, SIGNAL(getSubscriptionNames(QStringList*, QString)), chooseStation,
            SLOT(getSubscriptionNames(QStringList*, QString)), Qt::DirectConnection);
    connect(ControlLiveLib, SIGNAL(displayPresence(presence*, int)), chooseStation,
            SLOT(displayPresence(presence*, int)), Qt::DirectConnection);
    ChooserOptions();
}

// The settings dialog's held values when it exists; otherwise the store's, with presence off
// as the dialog keeps it.
void MainWindow::ChooserOptions() {
    if (chooseStation == nullptr) return;
    if (options != nullptr) {
        chooseStation->setSipServer(options->defaultSipServer, options->defaultUser);
        chooseStation->setPresence(options->presenceOn, options->presenceLimit);
        chooseStation->reloadTheme(options->displayTheme);
        return;
    }
    const auto text = [](const char* key) {
        return inisettings != nullptr ? inisettings->value(QLatin1String(key)).toString() : QString();
    };
    chooseStation->setSipServer(text("Options/DefaultSipServer"),
                                Options::decrypt(text("Options/eDefaultUser")));
    chooseStation->setPresence(false, 0);
    chooseStation->reloadTheme(text("Options/DisplayTheme").toInt());
}

void MainWindow::ChooserStartup() {
    if (chooseStation == nullptr) return;
    chooseStation->LoadAllPhonebooks();
    chooseStation->reloadDefaultUrl();
}

void MainWindow::ChooseStations() {
    if (chooseStation != nullptr && !chooseStation->SingleStation()) ShowDialog(chooseStation);
}

void MainWindow::HideChooseStation() {
    hideDialog(chooseStation, true);
}

void MainWindow::LiveActive(bool on) {
    if (chooseStation != nullptr) chooseStation->setState(on);
}

void MainWindow::NewProfile(StationProfile*, int) {}

void MainWindow::PhonebookFromFile() {
    const QString file = QFileDialog::getOpenFileName(this, tr("Add phonebook from a file"), QString(),
                                                      tr("csv Files (*.csv)"));
    ActivateMe();
    AddPhonebookFile(file);
}

// The chooser hands each chosen station to the live screen, and the screen reports a successful
// connection back so the station's last-used date is kept. Made again whenever the screen is
// rebuilt (a theme change builds a new one).
void MainWindow::ConnectChooserToLiveScreen() {
    if (chooseStation == nullptr || liveWindow == nullptr) return;
    connect(chooseStation, &choosestation::NewProfile, liveWindow, &LiveBase::NewProfile);
    connect(liveWindow, SIGNAL(UpdateLastUsed()), chooseStation, SLOT(UpdateLastUsed()));
}
