// The credential cipher of the settings: the keyed scrambler under the installation identifier,
// with the platform's key store asked first and the older digit form still read.
#include <QByteArray>

#include "installationid.h"
#include "options.h"
#include "scrypt.h"
#include "xplatform.h"

bool Options::resaveIniSettings = false;

namespace {

constexpr int kIdLength = 16;

// The key text of the older digit form: the Base64 text of the identifier (24 characters).
QByteArray OlderFormKey() {
    return QByteArray(reinterpret_cast<const char*>(UUIDbuf), kIdLength).toBase64();
}

// Three decimal digits per plain byte, each XORed with a key character; characters after the
// last whole group are ignored. Empty when any group holds something other than digits.
QByteArray DecodeOlderForm(const QByteArray& data) {
    const int n = data.size() / 3;
    if (n == 0) return QByteArray();
    const QByteArray key = OlderFormKey();
    QByteArray plain(n, 0);
    for (int j = 0; j < n; ++j) {
        int v = 0;
        for (int k = 0; k < 3; ++k) {
            char c = data[3 * j + k];
            if (c < '0' || c > '9') return QByteArray();
            v = v * 10 + (c - '0');
        }
        plain[j] = static_cast<char>((v & 0xFF) ^ key[(j + n) % key.size()]);
    }
    return plain;
}

QByteArray UpToZero(const char* bytes, int length) {
    return QByteArray(bytes, static_cast<int>(qstrnlen(bytes, static_cast<uint>(length))));
}

}  // namespace

QByteArray Options::encrypt(QByteArray data, bool base64) {
    if (data.isEmpty()) return QByteArray();
    QByteArray stored = platform.encryptKeyStore(data);
    if (!stored.isEmpty()) return stored;
    SCrypt scrambler;
    scrambler.setKey(UUIDbuf, kIdLength);
    const char* out = scrambler.encrypt(data.constData(), static_cast<unsigned>(data.size()));
    if (out == nullptr) return QByteArray();
    QByteArray result(out, data.size() + 4);
    return base64 ? result.toBase64() : result;
}

QString Options::encrypt(QString text) {
    QByteArray e = encrypt(text.toUtf8(), true);
    return e.isEmpty() ? QString() : QString::fromLatin1(UpToZero(e.constData(), e.size()));
}

QByteArray Options::decrypt(QByteArray data, bool base64) {
    if (data.isEmpty()) return QByteArray();
    QByteArray fromStore = platform.decryptKeyStore(data);
    if (!fromStore.isEmpty()) return fromStore;
    const QByteArray input = base64 ? QByteArray::fromBase64(data) : data;
    SCrypt scrambler;
    scrambler.setKey(UUIDbuf, kIdLength);
    int plainLength = 0;
    const char* plain = nullptr;
    if (input.size() >= 5)
        plain = scrambler.decrypt(input.constData(), static_cast<unsigned>(input.size()), &plainLength);
    if (plain != nullptr) {
        QByteArray result = UpToZero(plain, plainLength);
        // With a key store present, values move into it when they are stored again.
        if (!result.isEmpty() && !resaveIniSettings &&
            !platform.encryptKeyStore(QByteArray("KeyStoreImplemented")).isEmpty())
            resaveIniSettings = true;
        return result;
    }
    QByteArray older = DecodeOlderForm(data);
    if (!older.isEmpty()) resaveIniSettings = true;
    return older;
}

QString Options::decrypt(QString text) {
    QByteArray d = decrypt(text.toLatin1(), true);
    return d.isEmpty() ? QString() : QString::fromUtf8(UpToZero(d.constData(), d.size()));
}
