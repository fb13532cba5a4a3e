#include "apposx.h"

#include <QFileOpenEvent>

AppOSX::AppOSX(int& argc, char** argv) : QApplication(argc, argv) {}

bool AppOSX::event(QEvent* e)
{
    if (e->type() != QEvent::FileOpen)
        return QApplication::event(e);
    url = static_cast<QFileOpenEvent*>(e)->url();
    const QString text = url.toString();
    // Station links use the scheme "vesk" in any letter case.
    if (text.startsWith(QLatin1String("vesk"), Qt::CaseInsensitive))
        emit newURL(text);
    else if (text.startsWith(QLatin1String("http")) && text.contains(QLatin1String("csv"), Qt::CaseInsensitive))
        emit newPhonebookURL(text);
    else if (text.startsWith(QLatin1String("file")))
        emit openDropFile(url);
    return true;
}
