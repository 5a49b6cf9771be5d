#include "core/lib/JsonUtil.h"

#include "engine/base/Error.h"
#include "engine/base/Logging.h"
#include "engine/io/Json.h"

namespace Quenby::Core {

std::string JsonUtil::Write(const Type& type, const void* record, bool indented, std::string_view fileName) {
    constexpr int kIndent = 2;
    if (!record) {
        LogWarning("--------JsonUtil.ToJson object is NULL--------");
        return {};
    }
    try {
        const Value value = WriteValue(type, record);
        return indented ? WriteJson(value, kIndent) : WriteJson(value);
    } catch (const std::exception& error) {
        Fail("[{}]--对象转成json字符串 异常--{}", fileName, error.what());
    }
}

bool JsonUtil::Read(const Type& type, void* record, std::string_view json, std::string_view fileName) {
    if (json.empty()) {
        LogWarning("--------JsonUtil.FormJson json string is NULL--------");
        return false;
    }
    try {
        const Value value = ParseJson(json);
        ReadValue(type, record, value);
        return !value.IsNull();
    } catch (const Error& error) {
        LogInfo("{}-----json字符串序列化为对象 异常-----{}", fileName, error.what());
        return false;
    }
}

}  // namespace Quenby::Core
