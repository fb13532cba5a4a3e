// The access-code dialog of stations that carry a secure seed. Anyone holding the seed derives
// the same four-digit codes: one per UTC day, one per ISO week and a fixed one. An accepted daily
// or weekly code is remembered per station (enciphered) until the day or week turns; an accepted
// fixed code is never stored and lasts only for the run, for stations of the same seed.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDialog>
#include <QSet>
#include <QString>
#include <functional>

class Ui_stationpincode;

class stationpincode : public QDialog {
    Q_OBJECT
public:
    explicit stationpincode(QWidget* parent = nullptr);
    ~stationpincode() override;
    stationpincode(const stationpincode&) = delete;
    stationpincode& operator=(const stationpincode&) = delete;

    bool checkPinCode(const QString& name, const QString& seed, const QString& icon);
    void generateCodes(const QString& seed);
    bool verifyCode(const QString& name, const QString& code);
    static QString convertToPin(const QByteArray& mac);
    static int crc16citt(const QByteArray& data);
    void reset();
    // The form's texts in the language now installed; the station shown stays.
    void retranslate();

    // The one clock the codes are derived from; tests set it to reach any day.
    static std::function<QDateTime()> utcNow;

    QString dailyCode;
    QString weeklyCode;
    QString fixedCode;
    bool fixedCodeAccepted = false;

private slots:
    void on_Ok_clicked();
    void on_Cancel_clicked();

private:
    void MoveOldPlainCode();
    bool RememberedCodeAccepted(const QString& key, const QString& name);
    void ShowStation(const QString& name, const QString& icon);

    Ui_stationpincode* ui = nullptr;
    // The seed the current codes were derived from, and the seeds whose fixed code was accepted.
    QString codesSeed;
    QSet<QString> fixedSeedsAccepted;
};
