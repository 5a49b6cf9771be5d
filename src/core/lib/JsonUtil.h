#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Serialize.h"

namespace Quenby::Core {

/// Records (anything that TypeOf knows) to JSON text and back.
class JsonUtil {
public:
    /// `fileName` labels the Error raised for a record that JSON cannot hold.
    template <class T>
    static std::string ToJson(const T& obj, bool prettyPrint = false, std::string_view fileName = {},
                              bool isforceFormatNone = false) {
        return Write(TypeOf<T>(), &obj, prettyPrint && !isforceFormatNone, fileName);
    }
    /// nullptr gives a warning and empty text.
    template <class T>
    static std::string ToJson(T* obj, bool prettyPrint = false, std::string_view fileName = {},
                              bool isforceFormatNone = false) {
        return Write(TypeOf<std::remove_const_t<T>>(), obj, prettyPrint && !isforceFormatNone, fileName);
    }

    /// Nothing for "null", and nothing with a log line for text that is empty, not JSON or not of T's shape.
    template <class T>
    static std::optional<T> FromJson(std::string_view json, std::string_view fileName = {}) {
        T record{};
        if (!Read(TypeOf<T>(), &record, json, fileName)) return std::nullopt;
        return record;
    }

private:
    static std::string Write(const Type& type, const void* record, bool indented, std::string_view fileName);
    static bool Read(const Type& type, void* record, std::string_view json, std::string_view fileName);
};

}  // namespace Quenby::Core
