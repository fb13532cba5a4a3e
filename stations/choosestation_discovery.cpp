// Server-list discovery: the filter list of the phonebook server, then one server list per value
// of every filter, each stored as a phonebook of its own. Nothing in the program starts it; it
// talks only to the phonebook server of the settings, never to an address a phonebook named.
#include <QFile>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QUrl>

#include "GetServerList.h"
#include "choosestation.h"
#include "phonebook.h"
#include "programwide.h"

namespace {

// The origin of an address, or empty unless it is http(s) with a host.
QString OriginOf(const QString& url) {
    const QUrl u(url, QUrl::TolerantMode);
    if ((u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https")) || u.host().isEmpty())
        return QString();
    return u.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
        .toString();
}

}  // namespace

QByteArray choosestation::DiscoveryForm(const QByteArray& filter, const QByteArray& option) {
    QString source, user, password;
    emit GetPhonebookCredentials(source, &user, &password);
    const QString server = inisettings != nullptr
                               ? inisettings->value(QStringLiteral("Options/DefaultSipServer")).toString()
                               : QString();
    // Encoded, so that an "&" or "=" in a password cannot add fields of its own.
    QByteArray form = "username=" + QUrl::toPercentEncoding(user) + "@" + QUrl::toPercentEncoding(server) +
                      "&pwdhash=" + QUrl::toPercentEncoding(password);
    if (!filter.isEmpty())
        form += "&" + QUrl::toPercentEncoding(filter) + "=" + QUrl::toPercentEncoding(option);
    return form;
}

QNetworkReply* choosestation::Post(const QString& url, const QByteArray& form) {
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    return Send(request, kMaxPhonebookBytes, &form);
}

void choosestation::AddPhonebookFromKQDiscovery() {
    const QString settingsUrl =
        inisettings != nullptr ? inisettings->value(QStringLiteral("Options/pbURL")).toString() : QString();
    const QString origin = OriginOf(settingsUrl);
    // The account goes only to the server it belongs to.
    if (origin.isEmpty() || OriginOf(currentUrl) != origin || filterListReply != nullptr ||
        filterReply != nullptr)
        return;
    discoveryBase = currentUrl;
    discoveryWriteTold = false;
    filterListReply =
        Post(discoveryBase + QStringLiteral("/filters"), DiscoveryForm(QByteArray(), QByteArray()));
}

void choosestation::FilterListArrived(QNetworkReply* reply) {
    filterListReply = nullptr;
    reply->deleteLater();
    QByteArray body = reply->readAll();
    QFile copy(inipath + QStringLiteral("kqfilters.xml"));
    if (copy.open(QIODevice::WriteOnly)) copy.write(body);
    copy.close();
    filterList.clear();
    KQFilter* list = nullptr;
    const int n = ParseKQFilters(body.data(), body.size(), &list);
    for (int i = 0; i < n && list != nullptr && list[i].name[0] != 0; ++i) {
        QList<QByteArray> options;
        for (int j = 0; j < list[i].optionCount; ++j) options << QByteArray(list[i].options[j]);
        filterList.append({QByteArray(list[i].name), options});
    }
    FreeKQFilters();
    filterIndex = -1;
    optionIndex = 0;
    if (!filterList.isEmpty()) RequestNextKQFilter();
}

bool choosestation::RequestNextKQFilter() {
    if (!isVisible()) {
        filterIndex = -1;
        optionIndex = 0;
        return true;
    }
    if (filterIndex < 0) {
        filterIndex = 0;
        optionIndex = 0;
    } else {
        ++optionIndex;
    }
    while (filterIndex < filterList.size() && optionIndex >= filterList[filterIndex].second.size()) {
        ++filterIndex;
        optionIndex = 0;
    }
    if (filterIndex >= filterList.size()) {
        filterIndex = -1;
        optionIndex = 0;
        return true;
    }
    const auto& filter = filterList[filterIndex];
    filterReply = Post(discoveryBase + QStringLiteral("/useragents"),
                       DiscoveryForm(filter.first, filter.second[optionIndex]));
    filterReply->setProperty("veskOption", filter.second[optionIndex]);
    return false;
}

bool choosestation::RequestAllKQUserAgents() {
    if (discoveryBase.isEmpty() || allAgentsReply != nullptr) return false;
    discoveryWriteTold = false;
    allAgentsReply =
        Post(discoveryBase + QStringLiteral("/useragents"), DiscoveryForm(QByteArray(), QByteArray()));
    return false;
}

void choosestation::AgentListArrived(QNetworkReply* reply) {
    const bool all = reply == allAgentsReply;
    *SlotOf(reply) = nullptr;
    reply->deleteLater();
    QString name =
        all ? QStringLiteral("KQ discovery.xml")
            : QString::fromUtf8(reply->property("veskOption").toByteArray()) + QStringLiteral(".xml");
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    KQAddPhonebookFromData(reply->readAll(), name);
    if (!all) RequestNextKQFilter();
}

void choosestation::KQAddPhonebookFromData(const QByteArray& data, const QString& name) {
    if (DownloadFileName(name) != name || name.isEmpty()) {
        ShowBox(QMessageBox::Critical, tr("Filename error"),
                tr("The file name \"%1\" can not be used for a phonebook.").arg(name));
        return;
    }
    // Read first: a list without stations keeps the phonebook of that name.
    int count = 0;
    KQParseStationList(data.constData(), data.size(), &count, 1);
    if (count == 0) return;
    const int index = StoredPhonebook(name);
    const int code = ReplacePhonebook(data, name, name);
    if (code == 0 && inisettings != nullptr)
        inisettings->setValue(QStringLiteral("Phonebooks/") + name, name);
    if (index > 0) updateLastStation();
    InitStationList(true);
    // One discovery stores many lists: a disk that refuses them is told once.
    if (code != 0 && code != kNothingLoaded && !discoveryWriteTold) {
        discoveryWriteTold = true;
        ShowBox(QMessageBox::Critical, tr("Download error"), WriteRefusal(name, code));
    }
}
