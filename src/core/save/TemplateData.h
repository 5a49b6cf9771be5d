#pragma once

#include <string>

#include "core/assets/AssetBundleManager.h"
#include "core/save/FileManager.h"

namespace Quenby {

/// The base of every archive record.
struct DataBase {
    /// One value of a key/value record.
    struct ValueItem {
        static void Describe(Class<ValueItem>& c);

        /// A text, or null where the file says so.
        Quenby::Value Value;
    };

    static std::string LoadSaveFile(const std::string& fileName) { return FileManager::ReadFile(fileName); }
    template <class T>
    static Shared<T> Load(AssetBundleNames assetBundleName, std::string_view assetName) {
        return AssetBundleManager::LoadAsset<T>(assetBundleName, assetName);
    }

    /// The file's name under FileManager::savePath(). It is not part of the file.
    std::string m_DataFileName;

protected:
    template <class T>
    static T Open(const std::string& fileName) {
        T record = FileManager::ReadRecord<T>(fileName);
        record.m_DataFileName = fileName;
        return record;
    }
};

/// An archive of texts by key. Each change rewrites its file.
struct TemplateData : DataBase {
    static void Describe(Class<TemplateData>& c);

    template <class T>
    static T Create(const std::string& fileName) {
        return Open<T>(fileName);
    }

    std::string GetData(const std::string& key, const std::string& defaultValue) const;
    /// False when the key is empty or the write failed; after a failed write the value is still held.
    bool SaveData(const std::string& key, const std::string& value);
    bool SaveData() const;
    /// In memory only.
    void Clear() { data.clear(); }
    void DelateData(const std::string& key);
    void DeleteLastData();

    OrderedMap<std::string, ValueItem> data;
};

/// A chapter's operation store.
struct Archive_MissionData : TemplateData {};
/// Settings and progress of the whole game.
struct Archive_SettingData : TemplateData {};
/// The progress keys already reported to analytics.
struct Save_AnalysisData : TemplateData {};

}  // namespace Quenby
