/*
 * Wraps OpenSSL to encode, hash, encrypt and decrypt bytes held in strings, and turns its failure
 * codes into calls of Fail. The hashes size their output by the chosen algorithm. The cipher
 * functions each build an Aes object for one message and call Run once; GCM also moves its tag in
 * or out through Control, at a point that depends on the direction.
 */
#include "engine/io/Crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/base/Error.h"

namespace Quenby::Crypto {
namespace {

const unsigned char* In(std::string_view bytes) {
    // OpenSSL gives a null input meanings of its own.
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

// The algorithm itself gives the size of the result: 16 bytes for MD5, 32 for SHA-256.
std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, kind, nullptr)) Fail("The hash is not available");
    return digest;
}

// The values go to OpenSSL as its direction flag, where 0 decrypts and 1 encrypts, so their order
// matters.
enum class Direction { Decrypt, Encrypt };

/// One pass of AES over one message.
class Aes {
public:
    Aes(std::string_view mode, Direction direction, std::string_view key, std::string_view iv) {
        // The key's length picks the cipher: 16 bytes give "aes-128-cbc" in CBC mode. With 20
        // bytes the name would be "aes-160-cbc", which OpenSSL does not know, so the lookup
        // returns null.
        const EVP_CIPHER* cipher = EVP_get_cipherbyname(fmt::format("aes-{}-{}", key.size() * 8, mode).c_str());
        if (!cipher) Fail("An AES key has 16, 24 or 32 bytes, not {}", key.size());
        // Set up in two steps: the cipher must be chosen before the nonce length can be set, and
        // that length must be known before the nonce is read.
        Check(EVP_CipherInit_ex(m_Context.get(), cipher, nullptr, nullptr, nullptr, static_cast<int>(direction)));
        if (mode == "gcm") {
            Control(EVP_CTRL_GCM_SET_IVLEN, Length(iv), nullptr);
        } else if (Length(iv) != EVP_CIPHER_get_iv_length(cipher)) {
            // Only CBC can fail here. ECB has an initialisation vector of length 0, which matches
            // the empty one its callers pass.
            Fail("An initialisation vector has {} bytes, not {}", kAesBlockSize, iv.size());
        }
        Check(EVP_CipherInit_ex(m_Context.get(), nullptr, nullptr, In(key), In(iv), static_cast<int>(direction)));
    }

    std::string Run(std::string_view input) {
        // Leaves room for padding, which adds 1 to 16 bytes: 5 bytes encrypt to 16, and 16 bytes
        // to 32. The real length is known only after the final call.
        std::string output(input.size() + 2 * kAesBlockSize, '\0');
        int body = 0;
        int tail = 0;
        Check(EVP_CipherUpdate(m_Context.get(), Out(output), &body, In(input), Length(input)));
        // The final call checks the padding when decrypting ECB or CBC, and the tag for GCM.
        // Failing here means that the bytes already decrypted never reach the caller.
        if (EVP_CipherFinal_ex(m_Context.get(), Out(output) + body, &tail) != 1) {
            Fail("The data cannot be decrypted: the key is wrong or the data was altered");
        }
        output.resize(body + tail);
        return output;
    }

    void Control(int command, int size, void* data) {
        Check(EVP_CIPHER_CTX_ctrl(m_Context.get(), command, size, data));
    }

private:
    static void Check(int result) {
        if (result != 1) Fail("The cipher refused its input");
    }

    // Owned by a member, so the context is freed even when the constructor fails halfway.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> m_Context{EVP_CIPHER_CTX_new(),
                                                                              &EVP_CIPHER_CTX_free};
};

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Three bytes become four symbols, rounded up, and the extra byte is for the terminating zero
    // that the encoder writes. For 4 bytes that is 9, cut to 8 by the returned count.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string symbols(text);
    // The parameter is unsigned because isspace is undefined for negative values other than EOF.
    std::erase_if(symbols, [](unsigned char c) { return std::isspace(c); });
    // The decoder takes "=" anywhere, and counts the padding as bytes.
    const std::size_t end = std::min(symbols.find('='), symbols.size());
    // Without any "=" the end is the size and the padding 0. "QUI=" has its end at 3 and a padding
    // of 1, so the 3 decoded bytes are cut to 2 below.
    const std::size_t padding = symbols.size() - end;
    const bool wellPadded = symbols.size() % 4 == 0 && padding <= 2 && symbols.find_first_not_of('=', end) == text.npos;

    std::string bytes(symbols.size() / 4 * 3, '\0');
    if (!wellPadded || EVP_DecodeBlock(Out(bytes), In(symbols), Length(symbols)) != Length(bytes)) {
        Fail("The text is not valid Base64");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The byte must be unsigned to serve as an index: 0xAF is 175, which gives 10 and 15, so "af".
    for (const unsigned char byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

std::string FromHex(std::string_view text) {
    if (text.size() % 2 != 0) Fail("Hex string must have an even length.");
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        // Takes either case, and gives a negative number for anything but a hex digit. "4f"
        // becomes 4 * 16 + 15 = 79.
        const int high = OPENSSL_hexchar2int(text[i]);
        const int low = OPENSSL_hexchar2int(text[i + 1]);
        if (high < 0 || low < 0) Fail("The text is not hexadecimal");
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }
std::string Sha256(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string code(EVP_MD_get_size(EVP_sha256()), '\0');
    // The code is written into the buffer; the returned pointer only tells success from failure.
    if (!HMAC(EVP_sha256(), In(key), Length(key), In(bytes), bytes.size(), Out(code), nullptr)) {
        Fail("The hash is not available");
    }
    return code;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), Length(bytes)) != 1) Fail("The system has no random bytes to give");
    return bytes;
}

std::string EncryptAesEcb(std::string_view plain, std::string_view key) {
    return Aes("ecb", Direction::Encrypt, key, {}).Run(plain);
}

std::string DecryptAesEcb(std::string_view cipher, std::string_view key) {
    return Aes("ecb", Direction::Decrypt, key, {}).Run(cipher);
}

std::string EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv) {
    return Aes("cbc", Direction::Encrypt, key, iv).Run(plain);
}

std::string DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Aes("cbc", Direction::Decrypt, key, iv).Run(cipher);
}

std::string EncryptAesGcm(std::string_view plain, std::string_view key, std::string_view nonce) {
    Aes aes("gcm", Direction::Encrypt, key, nonce);
    const std::string cipher = aes.Run(plain);
    std::string tag(kGcmTagSize, '\0');
    // The tag exists only once Run has made its final call, so this cannot move up. GCM adds no
    // padding: 5 bytes of plain text give 5 + 16 = 21 in all.
    aes.Control(EVP_CTRL_GCM_GET_TAG, Length(tag), tag.data());
    return cipher + tag;
}

std::string DecryptAesGcm(std::string_view cipherAndTag, std::string_view key, std::string_view nonce) {
    // Keeps the subtraction below from wrapping around. Exactly 16 bytes pass, as an empty cipher
    // text with its tag.
    if (cipherAndTag.size() < kGcmTagSize) Fail("The data is too short to hold its tag");
    const std::string_view cipher = cipherAndTag.substr(0, cipherAndTag.size() - kGcmTagSize);
    std::string tag(cipherAndTag.substr(cipher.size()));
    Aes aes("gcm", Direction::Decrypt, key, nonce);
    // Must come before Run, whose final call compares the tag.
    aes.Control(EVP_CTRL_GCM_SET_TAG, Length(tag), tag.data());
    return aes.Run(cipher);
}

}  // namespace Quenby::Crypto
