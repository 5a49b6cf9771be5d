/*
 * Packs nonce, cipher text and tag into one Base64 text, and splits it again to decrypt.
 */
#include "core/lib/AesGcm.h"

#include "engine/base/Error.h"
#include "engine/io/Crypto.h"

namespace Quenby::Core {

std::string AesGcm::Encrypt(std::string_view plainText, std::string_view secretKey) {
    // GCM must not reuse a nonce under the same key.
    const std::string nonce = Crypto::RandomBytes(NONCE_LEN);
    return Crypto::ToBase64(nonce + Crypto::EncryptAesGcm(plainText, Crypto::FromHex(secretKey), nonce));
}

std::string AesGcm::Decrypt(std::string_view cipherText, std::string_view secretKey) {
    const std::string bytes = Crypto::FromBase64(cipherText);
    // The minimum is 12 + 16 = 28 bytes, the size for an empty plain text.
    if (std::ssize(bytes) < NONCE_LEN + TAG_LEN) Fail("The cipher text is too short");
    return Crypto::DecryptAesGcm(bytes.substr(NONCE_LEN), Crypto::FromHex(secretKey), bytes.substr(0, NONCE_LEN));
}

}  // namespace Quenby::Core
