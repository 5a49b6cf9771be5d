/*
 * Keeps the preferences in memory and mirrors them to one JSON file in the data folder. The public
 * functions all go through Store::Current, which first loads the file if another folder has been
 * opened since. Changes touch only the map and set flags; the file is rewritten at the commit
 * phase of a frame that changed something, on an explicit Save, before moving to another folder,
 * and on destruction.
 */
#include "engine/io/Preferences.h"

#include <cmath>
#include <map>

#include "engine/base/Error.h"
#include "engine/base/Logging.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Json.h"
#include "engine/scene/World.h"

namespace Quenby {
namespace {

class Store : public Tracked {
public:
    Store() {
        WorldDisk();  // Made first, so that it is still there for the destructor.
        World::Current().AddSystem(Phase::Commit, {this, &Store::EndFrame});
        Follow();
    }
    ~Store() override { Save(); }

    /// The values, from the data folder that is open now.
    static Store& Current() {
        Store& store = PerWorld<Store>();
        store.Follow();
        return store;
    }

    // A missing key gives a null Value, so a null in the file counts as missing too. The reference
    // holds only until the entry is erased.
    const Value& Get(std::string_view key) const {
        static const Value kAbsent;
        const auto found = m_Values.find(key);
        return found == m_Values.end() ? kAbsent : found->second;
    }
    void Set(std::string_view key, Value value) {
        // Setting the same value every frame thus costs no write.
        if (Get(key) == value) return;
        m_Values.insert_or_assign(std::string(key), std::move(value));
        MarkChanged();
    }
    void Erase(std::string_view key) {
        if (m_Values.erase(std::string(key)) > 0) MarkChanged();
    }
    void Clear() {
        m_Values.clear();
        MarkChanged();
    }

    bool Save() {
        // While no folder is open the change stays marked, and a Save after one has opened writes
        // it.
        if (!m_Unsaved || m_Folder.empty()) return true;
        try {
            const Value all(Value::Members(m_Values.begin(), m_Values.end()));
            Files::Replace(Path(), WriteJson(all, 2), WorldDisk(), Files::Readers::Owner);
            m_Unsaved = false;
        } catch (const std::exception& error) {
            LogWarning("The preferences were not saved. {}", error.what());
        }
        return !m_Unsaved;
    }

private:
    std::string Path() const { return Files::Join(m_Folder, "preferences.json"); }
    void MarkChanged() { m_Unsaved = m_ChangedThisFrame = true; }
    void EndFrame() {
        // However many changes a frame makes, they cost one write. A failed one is not repeated
        // each frame, but m_Unsaved stays set for the next Save.
        if (std::exchange(m_ChangedThisFrame, false)) Save();
    }

    /// A preference may be read before the data folder is open.
    void Follow() {
        if (!Folders::HasData() || Folders::Data() == m_Folder) return;
        // Comes before m_Folder changes, since Path() depends on it: the old values belong in the
        // old folder.
        Save();
        if (!m_Folder.empty()) m_Values.clear();
        m_Folder = Folders::Data();
        try {
            const std::optional<std::string> text = Files::Read(Path());
            if (!text) return;
            const Value all = ParseJson(*text);
            // insert skips keys already present, so a value set before the folder opened wins: 3
            // set early stays 3 though the file says 5.
            m_Values.insert(all.AsObject().begin(), all.AsObject().end());
        } catch (const Error&) {
            SetAside();
        }
    }

    /// The parser's message is left out: it may quote what the file holds.
    void SetAside() const {
        try {
            // Copied before the removal, so a copy that raises leaves the damaged file in place.
            const std::string copy = Folders::KeepDamaged(Path());
            Files::Remove(Path(), WorldDisk());
            LogWarning("The preferences could not be read, so they start afresh. The damaged file is now {}", copy);
        } catch (const Error& error) {
            LogWarning("The preferences could not be read, so they start afresh. {}", error.what());
        }
    }

    std::string m_Folder;
    std::map<std::string, Value, std::less<>> m_Values;
    bool m_Unsaved = false;
    bool m_ChangedThisFrame = false;
};

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const Value& value = Store::Current().Get(key);
    // A stored 3000000000 gives the fallback instead of wrapping round.
    return value.IsInteger() && std::in_range<int>(value.AsInt64()) ? value.AsInt() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Value& value = Store::Current().Get(key);
    return value.IsNumber() && !value.IsInteger() ? value.AsFloat() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Value& value = Store::Current().Get(key);
    return value.IsString() ? value.AsString() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Store::Current().Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no such numbers: they would be written as null and read back as missing.
    if (!std::isfinite(value)) Fail("The preference {} cannot hold {}", key, value);
    // Stored as a double, which GetFloat requires; 2 is written as 2.0 and so is still no integer
    // when read back.
    Store::Current().Set(key, double{value});
}

void Preferences::SetString(std::string_view key, std::string_view value) { Store::Current().Set(key, value); }
bool Preferences::HasKey(std::string_view key) { return !Store::Current().Get(key).IsNull(); }
void Preferences::DeleteKey(std::string_view key) { Store::Current().Erase(key); }
void Preferences::DeleteAll() { Store::Current().Clear(); }
bool Preferences::Save() { return Store::Current().Save(); }

}  // namespace Quenby
