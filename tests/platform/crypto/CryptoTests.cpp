/*
 * Compares the hashing helpers with published answers, and the constant-time comparison with plain
 * expectations. Each call stands alone and returns lowercase hex or a bool, so the cases share no
 * state.
 */
#include "platform/crypto/Crypto.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Input is a std::string rather than a C string so that it can carry a NUL: the three-byte case
// "a\0b" would otherwise shrink to "a".
struct DigestCase {
    std::string Input;
    std::string Hex;
};

TEST(CryptoTest, Md5MatchesKnownAnswers) {
    // RFC 1321's test suite, plus bytes outside ASCII and a NUL inside the data.
    const DigestCase cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
        {"\xc3\xa9t\xc3\xa9", "deaf6a1e9612a4d8c221e68ee23d58d2"},
    };
    for (const DigestCase& c : cases) EXPECT_EQ(Crypto::Md5Hex(c.Input), c.Hex) << c.Input;
}

TEST(CryptoTest, HmacSha256MatchesKnownAnswers) {
    // RFC 4231, test cases 1 and 2.
    EXPECT_EQ(Crypto::HmacSha256Hex(std::string(20, '\x0b'), "Hi There"),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    // A 4-byte text key beside the 20-byte binary one above; both are shorter than SHA-256's
    // 64-byte block, so HMAC pads them with zeros.
    EXPECT_EQ(Crypto::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

// Covers a difference in the last character and a text that is a prefix of the other, which must
// not count as equal. Only the results are checked, not the time taken.
TEST(CryptoTest, ConstantTimeEqualityComparesWholeTexts) {
    EXPECT_TRUE(Crypto::EqualConstantTime("abc", "abc"));
    EXPECT_TRUE(Crypto::EqualConstantTime("", ""));
    EXPECT_FALSE(Crypto::EqualConstantTime("abc", "abd"));
    EXPECT_FALSE(Crypto::EqualConstantTime("abc", "ab"));
}

}  // namespace
