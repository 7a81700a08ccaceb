#include "engine/storage/Crypto.h"

#include <gtest/gtest.h>

namespace Engine::Crypto {

// The vector was made with: printf 'Varrolin dinosaurs!' | openssl enc -aes-256-ecb -K <hex of the key> | base64
TEST(Crypto, AgreesWithTheCommandLineCipherOnAFixedVector) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    const auto cipher = AesEcbEncrypt("Varrolin dinosaurs!", key);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(Base64Encode(*cipher), "mHiqSLEBZ+DcwXjqEW2VW7Mmyc4tNNGUzT7uMtKExLs=");
    const auto plain = AesEcbDecrypt(*Base64Decode(Base64Encode(*cipher)), key);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, "Varrolin dinosaurs!");
}

TEST(Crypto, RefusesBadKeysBlocksAndBase64) {
    EXPECT_FALSE(AesEcbEncrypt("x", "short"));
    // Whole blocks under the wrong key: the padding check refuses them.
    const auto cipher = AesEcbEncrypt("Varrolin dinosaurs!", "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(AesEcbDecrypt(*cipher, "fedcba9876543210fedcba9876543210"));
    EXPECT_FALSE(AesEcbDecrypt(std::string(15, 'a'), "0123456789abcdef0123456789abcdef"));
    EXPECT_FALSE(Base64Decode("abc"));
    EXPECT_FALSE(Base64Decode("ab$="));
    EXPECT_EQ(*Base64Decode(Base64Encode(std::string("\0\1\2\3\4", 5))), std::string("\0\1\2\3\4", 5));
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace Engine::Crypto
