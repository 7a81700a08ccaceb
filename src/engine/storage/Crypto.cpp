/*
 * Wraps OpenSSL's EVP calls in functions that take and return whole byte strings. Both AES
 * directions share Run, which makes a new cipher context for each call, so no state carries over
 * between calls. AES and Base64 decoding report failure as nullopt, not by throwing.
 */
#include "engine/storage/Crypto.h"

#include <openssl/evp.h>

#include <cctype>
#include <memory>

namespace Engine::Crypto {
namespace {
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::string> Run(std::string_view in, std::string_view key, bool encrypt) {
    if (key.size() != 32) return std::nullopt;
    // The unique_ptr frees the context on each early return below.
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, k, nullptr, encrypt ? 1 : 0) != 1) return std::nullopt;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);  // PKCS#7
    // PKCS#7 adds 1 to 16 bytes, so the output can outgrow the input: 16 bytes encrypt to 32, with
    // 48 reserved here. The resize below cuts the surplus.
    std::string out(in.size() + 32, '\0');
    int written = 0, tail = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(in.data()), int(in.size())) !=
        1)
        return std::nullopt;
    // Final writes the last block behind what Update wrote. When decrypting, wrong padding shows
    // up only here, so nothing may be returned before it succeeds.
    if (EVP_CipherFinal_ex(ctx.get(), o + written, &tail) != 1) return std::nullopt;
    out.resize(std::size_t(written + tail));
    return out;
}
}  // namespace

std::optional<std::string> AesEcbEncrypt(std::string_view plain, std::string_view key) {
    return Run(plain, key, true);
}
std::optional<std::string> AesEcbDecrypt(std::string_view cipher, std::string_view key) {
    if (cipher.size() % 16 != 0) return std::nullopt;
    return Run(cipher, key, false);
}

std::string Base64Encode(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock appends: 4 bytes give 4 * 2 + 1 = 9, and the resize to n drops the NUL,
    // leaving 8.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    out.resize(std::size_t(n));
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // EVP_DecodeBlock skips whitespace at the ends by itself, so stricter input rules have to be
    // applied before it runs.
    for (char c : text)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=')) return std::nullopt;
    std::string out(text.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (n < 0) return std::nullopt;
    std::size_t size = std::size_t(n);
    // EVP_DecodeBlock counts the padding as zero bytes: take them off again.
    if (!text.empty() && text.back() == '=') --size;
    // With two padding characters both decrements apply: "QQ==" decodes to 3 bytes and is cut to
    // 1, "A".
    if (text.size() > 1 && text[text.size() - 2] == '=') --size;
    out.resize(size);
    return out;
}

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

}  // namespace Engine::Crypto
