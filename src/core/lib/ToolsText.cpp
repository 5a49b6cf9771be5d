#include "core/lib/Log.h"
#include "core/lib/Tools.h"
#include "engine/base/Error.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/text/RichText.h"
#include "engine/time/Random.h"

namespace Quenby::Q_SDK {

std::string Tools::md5(std::string_view source) {
    if (!source.empty()) return Crypto::ToHex(Crypto::Md5(source));
    Log::w("需要 MD5 的字符串为空");
    return {};
}

std::string Tools::md5file(const std::string& file) try {
    const std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) Fail("There is no file {}", file);
    return Crypto::ToHex(Crypto::Md5(*bytes));
} catch (const Error& error) {
    Fail("md5file() fail, error:{}", error.what());
}

std::string Tools::Base64Encode(std::string_view message) { return Crypto::ToBase64(message); }

std::string Tools::Base64Decode(std::string_view message) { return Crypto::FromBase64(message); }

std::string Tools::AesEncrypt(std::string_view str, std::string_view key, CipherMode mode) {
    if (str.empty() || key.empty()) return {};
    if (mode == CipherMode::ECB) return Crypto::ToBase64(Crypto::EncryptAesEcb(str, key));
    const std::string iv = Crypto::RandomBytes(Crypto::kAesBlockSize);
    return Crypto::ToBase64(iv + Crypto::EncryptAesCbc(str, key, iv));
}

std::string Tools::AesDecrypt(std::string_view str, std::string_view key, CipherMode mode) {
    if (str.empty()) return {};
    const std::string bytes = Crypto::FromBase64(str);
    if (mode == CipherMode::ECB) return Crypto::DecryptAesEcb(bytes, key);
    if (bytes.size() < Crypto::kAesBlockSize) Fail("The cipher text is too short");
    return Crypto::DecryptAesCbc(bytes.substr(Crypto::kAesBlockSize), key, bytes.substr(0, Crypto::kAesBlockSize));
}

std::string Tools::RandomString(int size, bool lowerCase) {
    constexpr int kLetters = 26;
    std::string text;
    for (int i = 0; i < size; ++i) text += static_cast<char>((lowerCase ? 'a' : 'A') + Random::Range(0, kLetters));
    return text;
}

Color Tools::GetColorHex(std::string_view strHexColor) { return ParseColor(strHexColor).value_or(Color::Clear()); }

}  // namespace Quenby::Q_SDK
