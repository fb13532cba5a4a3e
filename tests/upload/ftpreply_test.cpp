// An FTP server's reply as the upload shows it: the final line of a reply, refusals, and the text
// made fit for a status line (blanks for control characters, valid UTF-8, cut at a whole
// character within its byte limit).
#include "ftpreply.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each row pins three judgements of one line. Final means three digits and a blank, so "553-The
// first" and a bare "553" both fail it. A refusal shows by the leading 4 or 5 even on a line that
// is not final, as "55 short" does.
TEST(FtpReplyTest, FinalLinesAndRefusals) {
    struct Case {
        std::string line;
        bool final, preliminary, refusal;
    } cases[] = {
        {"553 Could not create file.", true, false, true},
        {"452 Insufficient storage space.", true, false, true},
        {"226 Transfer complete.", true, false, false},
        {"150 Ok to send data.", true, true, false},
        {"553-The first of two lines", false, false, true},
        {"553", false, false, true},
        {"55 short", false, false, true},
        {"abc text", false, false, false},
        {"", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(FtpReply::IsFinalLine(c.line), c.final);
        // The preliminary check counts together with the final one, so its answer for a line that
        // is not final stays unpinned.
        EXPECT_EQ(FtpReply::IsFinalLine(c.line) && FtpReply::IsPreliminary(c.line), c.preliminary);
        EXPECT_EQ(FtpReply::IsRefusal(c.line), c.refusal);
    }
}

// Limits count bytes, not characters. "550 " takes 4 bytes and each two-byte letter 2 more, so 8
// keeps both letters while 7 drops the second whole and leaves 6 bytes. Some literals are split
// because a hex escape would swallow a following c or b as another digit.
TEST(FtpReplyTest, TheShownTextIsOneLineOfWholeCharacters) {
    struct Case {
        const char* what;
        std::string reply;
        size_t max;
        std::string shown;
    } cases[] = {
        {"plain", "550 Permission denied.", 300, "550 Permission denied."},
        {"escape, bell, tab, delete",
         "550 a\x1b[1mb\x07"
         "c\td\x7f",
         300, "550 a [1mb c d "},
        {"a NUL byte", std::string("550 a\0b", 7), 300, "550 a b"},
        {"C1 control",
         "550 a\xc2\x85"
         "b",
         300, "550 a b"},
        {"no UTF-8", "550 \xff\xfe", 300, "550 \xef\xbf\xbd\xef\xbf\xbd"},
        {"cut exactly after a whole character", "550 \xc3\xa4\xc3\xa4", 8, "550 \xc3\xa4\xc3\xa4"},
        {"cut before a two-byte character", "550 \xc3\xa4\xc3\xa4", 7, "550 \xc3\xa4"},
        {"cut before a three-byte character", "550 \xe2\x82\xac\xe2\x82\xac", 9, "550 \xe2\x82\xac"},
        {"cut before a four-byte character", "550 a\xf0\x9f\x8e\xb5", 8, "550 a"},
        {"cut inside ASCII", "550 abcdef", 6, "550 ab"},
        {"nothing fits", "\xe2\x82\xac", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Invalid bytes are replaced one by one: two bad bytes become two U+FFFD, six bytes of
        // text.
        EXPECT_EQ(FtpReply::ShownText(c.reply, c.max), c.shown);
    }
}

}  // namespace
