// The station chooser's part of provisioning: the phonebooks that the object names are loaded,
// "pb_url" with the phonebook account (the settings dialog has already taken the new one),
// "pb_nelo_url" with it only when it is the same address.
#include <QJsonValue>
#include <QPointer>

#include "choosestation.h"

void choosestation::updateWithJSON(QJsonObject obj) {
    QPointer<choosestation> self(this);
    for (const char* key : {"pb_url", "pb_nelo_url"}) {
        // Each load waits in an event loop, which may delete the chooser.
        if (!self) return;
        const QJsonValue v = obj.value(QLatin1String(key));
        if (!v.isUndefined()) AddPhonebookFromInternet(v.isString() ? v.toString() : QString());
    }
}
