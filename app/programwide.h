// Program-wide variables shared by the windows and the engine owner. `main` and the main
// window fill them at start-up; until then they hold their initial values.
#pragma once

#include <QList>
#include <QNetworkProxy>
#include <QString>

class QSettings;

// The data folder, ending in "/"; empty until the main window sets it.
extern QString inipath;
// The settings store; null until the main window creates it.
extern QSettings* inisettings;
// The proxies the system reported at start-up.
extern QList<QNetworkProxy> proxies;
// Base font size in pixels: 13 at 96 dpi, scaled with the screen's vertical dpi at start-up.
extern double fontsize;
