#include "programwide.h"

QString inipath;
QSettings* inisettings = nullptr;
QList<QNetworkProxy> proxies;
double fontsize = 13.0;
