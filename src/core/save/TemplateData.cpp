/*
 * Keeps an archive's texts in memory and writes the whole record to m_DataFileName after each
 * change made through SaveData or DelateData.
 */
#include "core/save/TemplateData.h"

#include "engine/base/Logging.h"
#include "engine/io/Json.h"

namespace Quenby {

void DataBase::ValueItem::Describe(Class<ValueItem>& c) { c.Field("Value", &ValueItem::Value); }

void TemplateData::Describe(Class<TemplateData>& c) { c.Field("data", &TemplateData::data); }

// A missing key and a stored null both give the default; an unquoted 5 in the file comes back as
// "5".
std::string TemplateData::GetData(const std::string& key, const std::string& defaultValue) const {
    const ValueItem* item = data.Find(key);
    if (!item || item->Value.IsNull()) return defaultValue;
    // A number without quotes, as in a file edited by hand, is still understood.
    return item->Value.IsString() ? item->Value.AsString() : WriteJson(item->Value);
}

bool TemplateData::SaveData(const std::string& key, const std::string& value) {
    if (key.empty()) {
        LogWarning("---⚠️警告--保存的Key为空 放弃保存---");
        return false;
    }
    data[key].Value = value;
    return SaveData();
}

bool TemplateData::SaveData() const { return FileManager::SaveFile(m_DataFileName, *this); }

void TemplateData::DelateData(const std::string& key) {
    // An unknown key leaves the file unwritten.
    if (data.Remove(key)) SaveData();
}

void TemplateData::DeleteLastData() {
    if (data.empty()) return;
    // Copied, since DelateData removes the entry that holds it.
    const std::string key = std::prev(data.end())->first;
    LogInfo("删除:{} 操作", key);
    DelateData(key);
}

}  // namespace Quenby
