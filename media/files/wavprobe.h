// What a RIFF/WAVE file's header says about the audio in it, read without ever writing to the
// file: the file may still be open in its writer (a recording in progress, sox or ffmpeg making
// it), so nothing here may add level data or fix a header as the engine's reader does.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class WavProbe {
public:
    struct Result {
        // The file begins with a RIFF/WAVE header, whatever its chunks hold.
        bool riff = false;
        // The coding named by the "fmt " chunk (the sub-format of an extensible one; 1 integer
        // PCM, 3 float, 0x50 and 0x55 MPEG audio), and its channels, bits and rate as written;
        // 0 without a "fmt " chunk.
        int tag = 0;
        int channels = 0;
        int bits = 0;
        qint64 rate = 0;
        // A RIFF/WAVE header with a usable "fmt " chunk of PCM or float samples before its
        // "data" chunk.
        bool format = false;
        // The header's sizes agree with the file: its writer has filled them in. A writer that
        // does not know the length yet leaves 0 or a placeholder far beyond the end of the file.
        bool complete = false;
        // The audio the file holds, in ms rounded up: the data chunk's length when complete,
        // else what lies behind the header so far. -1 without a usable format.
        qint64 ms = -1;
        // The file's size in bytes when it was read.
        qint64 bytes = 0;
    };

    // Reads `count` bytes at `offset` into `buffer`; returns the number read.
    using Reader = std::function<qint64(qint64 offset, char* buffer, qint64 count)>;

    // Probes the file at `path`; a file that cannot be opened gives a result without a format.
    static Result ofFile(const QString& path);
    // Probes a file of `size` bytes read through `read` (the tests and the fuzz target hand in
    // memory).
    static Result ofReader(const Reader& read, qint64 size);
};
