// The server's replies on an FTP control connection, as the upload keeps them for the user: the
// final line of a reply, whether it refuses, and its text made fit for a status line.
#pragma once

#include <string>

class FtpReply {
public:
    // The last line of a reply: three digits and a blank ("553 Could not create file."). The
    // lines of a multi-line reply before it have a "-" after the digits.
    static bool IsFinalLine(const std::string& line);
    // A preliminary reply ("150 Ok to send data."): the final one is still to come.
    static bool IsPreliminary(const std::string& line);
    // A reply of class 4 or 5: the server refused what it was asked.
    static bool IsRefusal(const std::string& reply);
    // The reply as a status line may show it: valid UTF-8 (a byte that is none becomes U+FFFD),
    // control characters (escape, bell, tab, ...) turned into blanks, and no more than
    // `maxBytes`, cut before a character that would not fit whole.
    static std::string ShownText(const std::string& reply, size_t maxBytes);
};
