#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Resource.h"

namespace Quenby {

/// The folder, under the content folder, that holds this platform's bundles.
inline constexpr std::string_view kBundlePlatformFolder = "Linux";
/// The bundle that is open from the start. Its resources are named by path: "Cfg/PermissionCfg".
inline constexpr std::string_view kBuiltinBundle = "builtin";

/// One resource as it goes into a bundle.
struct BundleItem {
    std::string kind;
    std::string name;
    Value meta;
    std::string payload;
};

/// One zip of resources: an index of kind, name and meta, and payloads that are read when they are wanted.
/// Names match whatever their case. It may be opened on any thread, and is then used on the main one.
class Bundle {
public:
    /// When the whole bundle is checked: before it is handed over, or meanwhile, on a thread of its own, which logs
    /// the damage it finds. Either way, reading a payload checks it first, and raises an Error if it is damaged.
    enum class Check { Now, Meanwhile };

    /// The bundle takes its file's name. A missing, truncated or corrupt file raises an Error; with Check::Meanwhile,
    /// only damage to its index or its directory does.
    static std::shared_ptr<Bundle> OpenFile(const std::string& path, Check check = Check::Now);
    static std::shared_ptr<Bundle> OpenBytes(std::string name, std::string bytes);
    /// The bytes of a bundle file that holds `items`.
    static std::string Write(const std::vector<BundleItem>& items);

    const std::string& Name() const { return m_Name; }
    /// Waits until the whole bundle has been checked, and raises an Error if it was found damaged.
    void AwaitCheck() const;
    /// The names of its resources of one kind, or of every kind, in the order in which they were packed.
    std::vector<std::string> AssetNames(std::string_view kind = {}) const;
    /// The kind of the first resource of that name; empty when there is none.
    std::string_view KindOf(std::string_view name) const;

    /// The resource of that name and type, or nothing. The same name gives the same object while it is in use.
    template <class T>
    Shared<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(Load(T::kKind, name, &MakeResource<T>));
    }
    std::shared_ptr<Resource> Load(std::string_view kind, std::string_view name, ResourceFactory make);

private:
    friend std::shared_ptr<Resource> FindResource(std::string_view kind, std::string_view name, ResourceFactory make);

    class Archive;
    struct Entry {
        std::string kind;
        std::string name;
        Value meta;
        std::weak_ptr<Resource> inUse;
    };

    Bundle(std::string name, std::shared_ptr<Archive> archive, Check check);
    /// The same as Load, by the key that KeyOf makes of kind and name.
    std::shared_ptr<Resource> LoadByKey(const std::string& key, ResourceFactory make);

    std::string m_Name;
    std::shared_ptr<Archive> m_Archive;
    std::vector<Entry> m_Entries;
    std::unordered_map<std::string, std::size_t> m_Index;
};

/// The bundles that FindResource, and so every template, looks through: the current world's, oldest first.
class OpenBundles {
public:
    /// Adding a bundle again changes nothing.
    static void Add(std::shared_ptr<Bundle> bundle);
    /// Resources already taken from it stay usable.
    static void Remove(const Bundle& bundle);
    /// The first of that name, or nullptr.
    static Bundle* Find(std::string_view name);
};

/// A resource of the built-in bundle by its path, without an extension; nothing when it or the bundle is missing.
template <class T>
Shared<T> LoadBuiltin(std::string_view path) {
    Bundle* builtin = OpenBundles::Find(kBuiltinBundle);
    return builtin ? builtin->Load<T>(path) : nullptr;
}

}  // namespace Quenby
