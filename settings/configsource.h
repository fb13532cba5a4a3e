// Where the provisioning configuration comes from: the setting "Options/ConfigURL" names an https
// address or a local file holding one JSON object. The source hands that object, by direct calls
// and in the order they were added, to its receivers (the settings dialog first, so that the
// station chooser's downloads already find the new phonebook account).
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

Q_DECLARE_LOGGING_CATEGORY(lcConfig)

class ConfigSource : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMaxBytes = 1 << 20;
    static constexpr int kIdleMs = 20000;
    static constexpr int kMaxRedirects = 5;

    explicit ConfigSource(QObject* parent = nullptr);
    ~ConfigSource() override;
    ConfigSource(const ConfigSource&) = delete;
    ConfigSource& operator=(const ConfigSource&) = delete;

    void addReceiver(std::function<void(const QJsonObject&)> receiver);
    // The setting's text; empty when no source is set up.
    static QString address();

    // The check every document passes: at most kMaxBytes, valid UTF-8, valid JSON, one object.
    // On failure `error` says why and `obj` is untouched.
    static bool parse(const QByteArray& data, QJsonObject* obj, QString* error);
    // The keys that no part of the program reads, in the object's order.
    static QStringList unknownKeys(const QJsonObject& obj);

public slots:
    // Fetches the object again and delivers it; an empty setting delivers the empty object.
    void reloadConfig();

signals:
    // The object could not be had; nothing was delivered.
    void failed(QString reason);
    // Every receiver has had the object.
    void delivered();

private:
    void fetch(const QUrl& url);
    void readFile(const QString& path);
    void replyFinished(QNetworkReply* reply);
    void deliverData(const QByteArray& data);
    void deliver(const QJsonObject& obj);

    QNetworkAccessManager* manager = nullptr;
    QPointer<QNetworkReply> pending;
    std::vector<std::function<void(const QJsonObject&)>> receivers;
};
