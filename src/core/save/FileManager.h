#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/JsonUtil.h"

namespace Quenby {

/// The archive files: one record each, as Base64 of compact JSON. The changes of one frame stand or fall together.
class FileManager {
public:
    /// Makes the two folders, and has the player told when progress stops reaching the disk, and when it does again.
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

    /// One of a set of archives that stand together: its name, and whether a JSON text reads as its record.
    struct Archive {
        template <class T>
        static Archive Of(std::string name) {
            return {std::move(name),
                    [](std::string_view json) { return Core::JsonUtil::FromJson<T>(json).has_value(); }};
        }
        std::string name;
        bool (*reads)(std::string_view json);
    };
    /// Makes sure that every archive of the set reads whole before any is opened. When one does not (it cannot be
    /// read, is empty, cut short or changed), a copy of it is kept aside at once, and the whole set goes back to the
    /// newest kept generation in which all of them read, or starts over when none does, and the player is told.
    static void Mend(const std::vector<Archive>& set);

    /// The file's record, mended as a set of its own; an empty one when there is no file.
    template <class T>
    static T ReadRecord(const std::string& fileName) {
        Mend({Archive::Of<T>(fileName)});
        const std::string json = ReadFile(fileName);
        if (json.empty()) return {};
        if (std::optional<T> record = Core::JsonUtil::FromJson<T>(json)) return std::move(*record);
        return {};
    }
    static void DeleteFile(const std::string& fileName);

private:
    static bool SaveJson(const std::string& fileName, const std::string& json, bool isBase64);
};

}  // namespace Quenby
