// The codec lists of the upload dialogs. Each row stands for one codec; a codec this build cannot
// encode stays listed, so that a stored choice still shows, but it cannot be picked.
#pragma once

#include <QString>

class QComboBox;

// The codec's short name from the engine's table ("AAC-HE").
QString UploadCodecName(int codec);

// Disables each row whose codec (`codecOfRow(row)`) this build cannot encode and gives it the
// tooltip "<codec> cannot be sent by this build".
void MarkUnsendableCodecs(QComboBox* box, int (*codecOfRow)(int row));
