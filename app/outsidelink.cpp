#include "outsidelink.h"

#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

namespace {

// "vesk:studio" and "vesk:/studio" are read as "vesk://studio".
QString WithAuthority(QString text) {
    if (!text.contains(QLatin1String(":/"))) {
        const int colon = text.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            text.insert(colon + 1, QLatin1String("//"));
        else
            text.prepend(QLatin1String("//"));
    } else if (!text.contains(QLatin1String("://"))) {
        text.replace(QLatin1String(":/"), QLatin1String("://"));
    }
    return text;
}

}  // namespace

LinkForm FormOfLink(const QString& text) {
    if (text.isEmpty()) return LinkForm::Nothing;
    if (text.startsWith(QLatin1String("vesk"), Qt::CaseInsensitive)) return LinkForm::Station;
    if (text.contains(QLatin1String(".csv"), Qt::CaseInsensitive)) return LinkForm::Phonebook;
    if (text.contains(QLatin1String("Backup")) && text.contains(QLatin1String(".zip")))
        return LinkForm::Backup;
    return LinkForm::Import;
}

bool IsAddress(const QString& handed) {
    const QUrl url(handed);
    return url.scheme().size() > 1 && !url.isLocalFile() && !QFileInfo::exists(handed);
}

QString StationLinkUser(const QString& link) {
    const QUrl url(WithAuthority(link), QUrl::TolerantMode);
    const QString item = QUrlQuery(url).queryItemValue(QStringLiteral("Username"));
    if (!item.isEmpty()) return item;
    return url.userName(QUrl::FullyDecoded);
}

bool StationLinkUsesDefaultAccount(const QString& link) {
    return StationLinkUser(link).compare(QLatin1String("Default user"), Qt::CaseInsensitive) == 0;
}
