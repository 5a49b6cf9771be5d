#pragma once

#include <optional>
#include <string>

#include "core/lib/JsonUtil.h"

namespace Quenby {

/// The archive files: one record each, as Base64 of compact JSON. The changes of one frame stand or fall together.
class FileManager {
public:
    /// Makes the two folders.
    static void Init();
    static std::string savePath();
    static std::string dbPath();

    /// Rewrites the file; false, with a warning, when that fails.
    template <class T>
    static bool SaveFile(const std::string& saveFileName, const T& obj, bool isBase64 = true) {
        return SaveJson(saveFileName, Core::JsonUtil::ToJson(obj), isBase64);
    }
    /// The file's JSON, decoded unless it is plain; empty when the file is missing or cannot be decoded.
    static std::string ReadFile(const std::string& fileName);
    /// The file's record; an empty one when the file is missing, empty or unreadable. A copy of an unreadable file is
    /// kept before it is overwritten or deleted.
    template <class T>
    static T ReadRecord(const std::string& fileName) {
        const std::string json = ReadFile(fileName);
        if (json.empty()) return {};
        if (std::optional<T> record = Core::JsonUtil::FromJson<T>(json)) return std::move(*record);
        MarkUnreadable(fileName);
        return {};
    }
    static void DeleteFile(const std::string& fileName);

private:
    static bool SaveJson(const std::string& fileName, const std::string& json, bool isBase64);
    static void MarkUnreadable(const std::string& fileName);
};

}  // namespace Quenby
