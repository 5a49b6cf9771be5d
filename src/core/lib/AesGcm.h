#pragma once

#include <string>
#include <string_view>

namespace Quenby::Core {

/// Authenticated encryption of texts under a key in hexadecimal digits.
class AesGcm {
public:
    static constexpr std::string_view ALGORITHM_NAME = "AES";
    static constexpr int NONCE_LEN = 12;
    static constexpr int ALGORITHM_KEY_SIZE = 16;
    static constexpr int TAG_LEN = 16;
    static constexpr int PBKDF2_ITERATIONS = 32767;

    /// Base64 of a fresh nonce, the cipher text and the tag.
    static std::string Encrypt(std::string_view plainText, std::string_view secretKey);
    /// Raises an Error for a wrong key or altered data.
    static std::string Decrypt(std::string_view cipherText, std::string_view secretKey);
};

}  // namespace Quenby::Core
