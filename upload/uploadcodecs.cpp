/*
 * Looks up codec names and greys out the rows of a codec list that this build cannot encode.
 */
#include "uploadcodecs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QStandardItemModel>
#include <cstring>

#include "capabilities.h"

QString UploadCodecName(int codec) {
    const EncoderCapabilities* row = GetEncoderCapabilities(codec, 0);
    return QString::fromLatin1(row->shortName, int(strnlen(row->shortName, sizeof row->shortName)));
}

void MarkUnsendableCodecs(QComboBox* box, int (*codecOfRow)(int row)) {
    // The cast gives null for another kind of model, and the loop then does nothing. Rows are only
    // disabled here, so a repeated call is harmless and renews the tooltips.
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    for (int row = 0; model != nullptr && row < box->count(); row++) {
        const int codec = codecOfRow(row);
        if (EncoderAvailable(codec)) continue;
        model->item(row)->setEnabled(false);
        model->item(row)->setToolTip(QCoreApplication::translate("Upload", "%1 cannot be sent by this build")
                                         .arg(UploadCodecName(codec)));
    }
}
