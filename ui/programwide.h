// Program-wide variables shared by the windows and the engine owner. `main` and the main
// window fill them at start-up; until then they hold their initial values.
#pragma once

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QNetworkProxy>
#include <QSharedMemory>
#include <QString>

class CLiveLib;
class MainWindow;
class QSettings;

// Every element of the argument vector, the program path first.
extern QList<QByteArray> commandline;
// The one-byte segment of the single-instance test; stays attached for the life of the process.
extern QSharedMemory smem;
// The User-Agent of web requests and of the SIP layer; set by the main window.
extern QByteArray WebUserAgent;
// The data folder, ending in "/"; empty until the main window sets it.
extern QString inipath;
// The settings store; null until the main window creates it.
extern QSettings* inisettings;
// The proxies the system reported at start-up.
extern QList<QNetworkProxy> proxies;
// The one main window; null before it is constructed.
extern MainWindow* static_winprt;
// The one engine owner; null before the main window creates it.
extern CLiveLib* ControlLiveLib;
// The program version.
extern char version[6];
// The base font size in pixels; the main window derives it from the screen's DPI.
extern float fontsize;
// The locale of the language the windows are shown in: dates they write out for people follow
// it. The main window sets it with the language; until then it is the system's.
extern QLocale windowLocale;
