// The settings dialog. Its cipher for stored credentials is static: every part of the program
// that keeps a user name, password, access code or downloaded phonebook calls it, whether or
// not the dialog exists.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

class Options : public QDialog {
    Q_OBJECT
public:
    // Enciphers bytes with the installation's key; `base64` gives Base64 text. Empty in, empty
    // out; empty also when the scrambler refuses.
    static QByteArray encrypt(QByteArray data, bool base64);
    // The stored text of a settings value (its UTF-8 bytes enciphered, as Base64).
    static QString encrypt(QString text);
    // The plain bytes of an enciphered value, up to the first zero byte; values of the older
    // digit form are read too and raise resaveIniSettings. Empty for anything unreadable.
    static QByteArray decrypt(QByteArray data, bool base64);
    static QString decrypt(QString text);

    // Set when a value was read that should be stored again in the current form; readers clear it.
    static bool resaveIniSettings;
};
