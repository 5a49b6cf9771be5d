#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Encodings, hashes and ciphers over bytes held in strings. Safe on any thread. Bad input raises an Error.
namespace Quenby::Crypto {

inline constexpr std::size_t kAesBlockSize = 16;
inline constexpr std::size_t kGcmNonceSize = 12;
inline constexpr std::size_t kGcmTagSize = 16;

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// White space is passed over.
std::string FromBase64(std::string_view text);
/// Lower case.
std::string ToHex(std::string_view bytes);
std::string FromHex(std::string_view text);

/// The digests as bytes; ToHex makes them readable.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// From the system's secure source, so never for anything that a seed should reproduce.
std::string RandomBytes(std::size_t count);

/// PKCS#7 padding. AES keys have 16, 24 or 32 bytes.
std::string EncryptAesEcb(std::string_view plain, std::string_view key);
std::string DecryptAesEcb(std::string_view cipher, std::string_view key);
std::string EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv);
std::string DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view iv);
/// The cipher text followed by its tag.
std::string EncryptAesGcm(std::string_view plain, std::string_view key, std::string_view nonce);
/// A wrong key or altered data raises an Error.
std::string DecryptAesGcm(std::string_view cipherAndTag, std::string_view key, std::string_view nonce);

}  // namespace Quenby::Crypto
