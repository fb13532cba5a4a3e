// What ffprobe makes of an uploaded file: "codec,profile,sample rate" of its audio stream, as
// ffprobe prints it ("aac,LC,48000"), or the empty text when ffprobe cannot read it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>

#include "TestSupport.h"

namespace vesktest {

inline std::string ProbedCodec(const QByteArray& bytes, const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return std::string();
    f.close();
    std::string out;
    const std::string probe =
        "ffprobe -v error -show_entries stream=codec_name,profile,sample_rate -of csv=p=0 '" + path + "'";
    if (runCommand(probe, &out) != 0) return std::string();
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

}  // namespace vesktest
