#include "programwide.h"

QList<QByteArray> commandline;
QSharedMemory smem;
QByteArray WebUserAgent;
QString inipath;
QSettings* inisettings = nullptr;
QList<QNetworkProxy> proxies;
MainWindow* static_winprt = nullptr;
// ControlLiveLib is defined with the engine owner, whose send path reads it.
char version[6] = "5.3.0";
float fontsize = 40.0f;
QLocale windowLocale;
