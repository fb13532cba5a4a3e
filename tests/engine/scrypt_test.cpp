// The keyed scrambler: key derivation (against OpenSSL's Base64), CRC-16/CCITT-FALSE (against
// Python's binascii), round trips, and refusal of damaged or foreign input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <openssl/evp.h>
#include <random>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "scrypt.h"

namespace {

std::string KeyText(const SCrypt& s)
{
    return std::string(reinterpret_cast<const char*>(s.keyBytes()), s.keyLength());
}

std::vector<unsigned char> Bytes(size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::vector<unsigned char> v(n);
    for (auto& b : v)
        b = static_cast<unsigned char>(gen());
    return v;
}

TEST(SCrypt, CrcCheckValue)
{
    EXPECT_EQ(SCrypt::crc16citt("123456789", 9), 0x29B1);
    EXPECT_EQ(SCrypt::crc16citt("", 0), 0xFFFF);
    EXPECT_EQ(SCrypt::crc16citt(nullptr, 5), 0xFFFF);
}

TEST(SCrypt, CrcAgreesWithPython)
{
    if (!vesktest::haveProgram("python3"))
        GTEST_SKIP() << "python3 missing";
    std::vector<std::vector<unsigned char>> inputs;
    for (size_t n : {1u, 2u, 5u, 16u, 100u, 1000u})
        inputs.push_back(Bytes(n, static_cast<unsigned>(n)));
    std::string hexes;
    for (const auto& in : inputs) {
        static const char* digits = "0123456789abcdef";
        std::string h;
        for (unsigned char b : in) {
            h += digits[b >> 4];
            h += digits[b & 15];
        }
        hexes += h + " ";
    }
    vesktest::TempDir dir;
    std::string py = dir.file("crc.py");
    std::string code = "import binascii,sys\n"
                       "for h in sys.argv[1:]:\n"
                       "    print(binascii.crc_hqx(bytes.fromhex(h), 0xFFFF))\n";
    ASSERT_TRUE(vesktest::writeFile(py, code.data(), code.size()));
    std::string out;
    ASSERT_EQ(vesktest::runCommand("python3 " + py + " " + hexes, &out), 0) << out;
    size_t pos = 0;
    for (const auto& in : inputs) {
        size_t end = out.find('\n', pos);
        ASSERT_NE(end, std::string::npos);
        unsigned ref = static_cast<unsigned>(std::stoul(out.substr(pos, end - pos)));
        EXPECT_EQ(SCrypt::crc16citt(reinterpret_cast<const char*>(in.data()),
                                    static_cast<unsigned>(in.size())),
                  ref)
            << in.size() << " bytes";
        pos = end + 1;
    }
}

// The key is the Base64 text of the bytes cut at 24 characters; an uneven count ends the kept
// text with its padding even when the text was cut.
TEST(SCrypt, KeyIsCutBase64)
{
    for (unsigned long count : {0ul, 1ul, 2ul, 3ul, 4ul, 5ul, 15ul, 16ul, 17ul, 18ul, 19ul, 20ul,
                                21ul, 32ul, 64ul}) {
        std::vector<unsigned char> src = Bytes(count, 100 + static_cast<unsigned>(count));
        std::vector<unsigned char> b64(4 * ((count + 2) / 3) + 1);
        int len = EVP_EncodeBlock(b64.data(), src.data(), static_cast<int>(count));
        std::string expected(reinterpret_cast<char*>(b64.data()), len);
        if (expected.size() > 24)
            expected.resize(24);
        size_t pad = count % 3 == 1 ? 2 : count % 3 == 2 ? 1 : 0;
        for (size_t i = 0; i < pad && i < expected.size(); i++)
            expected[expected.size() - 1 - i] = '=';
        SCrypt s;
        s.setKey(src.data(), count);
        EXPECT_EQ(KeyText(s), expected) << count << " bytes";
        if (count > 0)
            EXPECT_GE(s.keyLength(), 4u);
    }
    // Sixteen bytes, as the installation identifier has, give 24 characters ending in "==".
    SCrypt s;
    std::vector<unsigned char> id = Bytes(16, 1);
    s.setKey(id.data(), id.size());
    EXPECT_EQ(s.keyLength(), 24u);
    EXPECT_EQ(KeyText(s).substr(22), "==");
}

TEST(SCrypt, TextKeyTakesAtMost24Characters)
{
    SCrypt s;
    s.setKey("abcdefghijklmnopqrstuvwxyz0123");
    EXPECT_EQ(KeyText(s), "abcdefghijklmnopqrstuvwx");
    s.setKey("short");
    EXPECT_EQ(KeyText(s), "short");
    s.setKey(static_cast<const char*>(nullptr));
    EXPECT_EQ(s.keyLength(), 0u);
}

TEST(SCrypt, TwelveBytesRoundTrip)
{
    SCrypt s;
    std::vector<unsigned char> id = Bytes(16, 2);
    s.setKey(id.data(), id.size());
    const char plain[12] = {'p', 'a', 's', 's', 'w', 'o', 'r', 'd', 0, 1, 2, 3};
    const char* e = s.encrypt(plain, 12);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e[0], 1);
    // The check value is recoverable from the header with the key.
    uint16_t c = SCrypt::crc16citt(plain, 12);
    const unsigned char* u = reinterpret_cast<const unsigned char*>(e);
    const unsigned char* k = s.keyBytes();
    EXPECT_EQ(u[1] ^ u[2] ^ k[1], c & 0xFF);
    EXPECT_EQ(u[2] ^ u[3] ^ k[2], c >> 8);
    std::vector<char> enc(e, e + 16);
    int plainLength = -1;
    const char* d = s.decrypt(enc.data(), 16, &plainLength);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(plainLength, 12);
    EXPECT_EQ(memcmp(d, plain, 12), 0);
    EXPECT_EQ(d[12], 0);
}

TEST(SCrypt, RoundTripsOfManyLengthsAndKeys)
{
    for (unsigned long keyBytes : {1ul, 2ul, 3ul, 16ul, 40ul}) {
        SCrypt s;
        std::vector<unsigned char> key = Bytes(keyBytes, 7);
        s.setKey(key.data(), keyBytes);
        for (unsigned n = 1; n <= 80; n += 3) {
            std::vector<unsigned char> plain = Bytes(n, n);
            const char* e = s.encrypt(reinterpret_cast<const char*>(plain.data()), n);
            ASSERT_NE(e, nullptr);
            // A result passed straight back in must work although it lives in the same buffer.
            const char* d = s.decrypt(e, n + 4);
            ASSERT_NE(d, nullptr) << "key " << keyBytes << " length " << n;
            EXPECT_EQ(memcmp(d, plain.data(), n), 0) << "key " << keyBytes << " length " << n;
        }
    }
}

// Stored credentials written by earlier versions must stay readable, so the scrambled bytes
// themselves are fixed: version 1, the random byte and the check value chained under the first
// three key characters, then every byte chained into the next under the key from position
// length mod key length. The expected bytes are built here from that rule alone.
TEST(SCrypt, ScrambledBytesFollowTheChainRule)
{
    struct Case {
        const char* key;
        const char* plain;
    } cases[] = {
        {"abcdefghijklmnopqrstuvwx", "password"},
        {"Zm9vYmFyYmF6cXV4==", "a"},
        {"KEY1", "a longer text than the key, so the key index wraps"},
        {"xyz", "twelve bytes"},
    };
    for (const Case& c : cases) {
        const size_t n = strlen(c.plain);
        const size_t l = strlen(c.key);
        const unsigned char* k = reinterpret_cast<const unsigned char*>(c.key);
        const unsigned char* d = reinterpret_cast<const unsigned char*>(c.plain);
        SCrypt s;
        s.setKey(c.key);
        srand(4711);
        const unsigned char r = static_cast<unsigned char>(rand() & 0xFF);
        srand(4711);
        const char* e = s.encrypt(c.plain, static_cast<unsigned>(n));
        ASSERT_NE(e, nullptr) << c.key;

        // CRC-16/CCITT-FALSE worked out bit by bit.
        uint16_t crc = 0xFFFF;
        for (size_t i = 0; i < n; i++) {
            for (int b = 7; b >= 0; b--) {
                bool in = ((d[i] >> b) & 1) != 0;
                bool top = (crc & 0x8000) != 0;
                crc = static_cast<uint16_t>(crc << 1);
                if (in != top)
                    crc ^= 0x1021;
            }
        }
        std::vector<unsigned char> want(n + 4);
        want[0] = 1;
        want[1] = r ^ k[0];
        want[2] = k[1] ^ want[1] ^ (crc & 0xFF);
        want[3] = static_cast<unsigned char>((crc >> 8) ^ k[2] ^ want[2]);
        for (size_t i = 0; i < n; i++)
            want[4 + i] = k[((n % l) + i) % l] ^ d[i] ^ want[3 + i];
        EXPECT_EQ(std::vector<unsigned char>(e, e + n + 4), want) << c.key;
    }
}

TEST(SCrypt, DamagedInputIsRefused)
{
    SCrypt s;
    std::vector<unsigned char> key = Bytes(16, 3);
    s.setKey(key.data(), key.size());
    std::vector<unsigned char> plain = Bytes(12, 4);
    const char* e = s.encrypt(reinterpret_cast<const char*>(plain.data()), 12);
    ASSERT_NE(e, nullptr);
    const std::vector<char> good(e, e + 16);
    int accepted = 0;
    for (int byte = 0; byte < 16; byte++) {
        for (int bit = 0; bit < 8; bit++) {
            std::vector<char> bad = good;
            bad[byte] = static_cast<char>(bad[byte] ^ (1 << bit));
            if (s.decrypt(bad.data(), 16) != nullptr)
                accepted++;
        }
    }
    // Every flipped bit is found by the check value (a collision would be one in 65536).
    EXPECT_EQ(accepted, 0);
    // Cut short by one byte: the chaining no longer matches.
    EXPECT_EQ(s.decrypt(good.data(), 15), nullptr);
    std::vector<char> copy = good;
    EXPECT_NE(s.decrypt(copy.data(), 16), nullptr);
}

TEST(SCrypt, RefusalsAndEmptyInput)
{
    SCrypt noKey;
    EXPECT_EQ(noKey.encrypt("abc", 3), nullptr);
    char five[5] = {1, 2, 3, 4, 5};
    EXPECT_EQ(noKey.decrypt(five, 5), nullptr);

    SCrypt s;
    std::vector<unsigned char> key = Bytes(16, 5);
    s.setKey(key.data(), key.size());
    EXPECT_EQ(s.encrypt(nullptr, 4), nullptr);
    EXPECT_EQ(s.encrypt("abc", 0), nullptr);
    char four[4] = {1, 0, 0, 0};
    EXPECT_EQ(s.decrypt(four, 4), nullptr);
    EXPECT_EQ(s.decrypt(nullptr, 20), nullptr);
    const char* e = s.encrypt("secret text", 11);
    ASSERT_NE(e, nullptr);
    std::vector<char> enc(e, e + 15);
    enc[0] = 2;   // unknown version
    int len = -1;
    EXPECT_EQ(s.decrypt(enc.data(), 15, &len), nullptr);
    EXPECT_EQ(len, 0);

    // Another key (almost always) fails the check.
    enc[0] = 1;
    SCrypt other;
    std::vector<unsigned char> otherKey = Bytes(16, 6);
    other.setKey(otherKey.data(), otherKey.size());
    EXPECT_EQ(other.decrypt(enc.data(), 15), nullptr);
}

TEST(SCrypt, BufferIsKeptForTheSameSize)
{
    SCrypt s;
    s.newBuffer(16);
    std::vector<unsigned char> key = Bytes(4, 8);
    s.setKey(key.data(), key.size());
    const char* a = s.encrypt("0123456789ab", 12);
    const char* b = s.encrypt("ba9876543210", 12);
    EXPECT_EQ(a, b);
    s.newBuffer(0);
}

} // namespace
