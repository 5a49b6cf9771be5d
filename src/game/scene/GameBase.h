#pragma once

#include <string>

#include "core/config/Names.h"
#include "core/save/DataMgr.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Quenby {

class Window_Main;

using Images = List<Ref<Image>>;
using Objects = List<Ref<Object>>;
using Strings = List<std::string>;

/// A list of calls wired in a template.
struct EventTrigger {
    static void Describe(Class<EventTrigger>& c) { c.Field("m_CallBackEvent", &EventTrigger::m_CallBackEvent); }

    void Invoke() const { m_CallBackEvent.Invoke(); }

    Event<> m_CallBackEvent;
};

/// The base of everything placed in a chapter: a hook for the chapter's opening, and the services used most.
class GameBase : public Component {
public:
    static void Describe(Class<GameBase, Component>& c);

    /// Shows the saved state when the chapter opens. It may run more than once. Overrides call it first.
    virtual void Init() { m_Init = true; }

    // The two touch blockers are global switches, not counters: false blocks.
    static void SetCanTouch(bool canTouch);
    static void SetCanUITouch(bool canTouch);

    static Ref<Window_Main> Bag();
    static void StartChat(const std::string& paragraphId, Action finished = {}, bool isSave = true);
    static bool WasWatched(const std::string& paragraphId) { return IsDo("WatchChat" + paragraphId); }

    // An empty name or id does nothing.
    static void PlayEffectIfSet(const std::string& sound);
    /// The sound of an item that is no use where it was tried, which every refusal of one makes unless it has its own.
    static void PlayWrongItem();
    static void ShowTopIfSet(const std::string& textId);

    static void AddCoroutine(const std::string& name, Routine routine);
    static void RemoveCoroutine(const std::string& name);
    /// The call ends with this component, and so with its chapter.
    template <class Work>
    void DelayStart(float seconds, Work work) {
        After(seconds, std::move(work));
    }
    template <class Work>
    void DelayAction(float seconds, Work work) {
        After(seconds, std::move(work));
    }

    static void SaveDo(const std::string& key, const std::string& value = "1") { DataMgr::SaveDo(key, value); }
    static void SaveInt(const std::string& key, int value) { DataMgr::SaveInt(key, value); }
    static void SaveString(const std::string& key, const std::string& value) { DataMgr::SaveString(key, value); }
    static void SaveBool(const std::string& key, bool value) { DataMgr::SaveBool(key, value); }
    static void SaveFloat(const std::string& key, float value) { DataMgr::SaveFloat(key, value); }
    static void SaveLong(const std::string& key, std::int64_t value) { DataMgr::SaveLong(key, value); }
    static bool IsDo(const std::string& key) { return DataMgr::IsDo(key); }
    static bool HaveKey(const std::string& key) { return DataMgr::HaveKey(key); }
    static int GetInt(const std::string& key, int fallback = 0) { return DataMgr::GetInt(key, fallback); }
    static float GetFloat(const std::string& key, float fallback = 0) { return DataMgr::GetFloat(key, fallback); }
    static bool GetBool(const std::string& key, bool fallback = false) { return DataMgr::GetBool(key, fallback); }
    static std::string GetString(const std::string& key, const std::string& fallback = {}) {
        return DataMgr::GetString(key, fallback);
    }
    /// True for an empty list.
    static bool AllDone(const Strings& keys);
    static bool HoldsAll(const Strings& itemNames);

    // A missing entry is logged and skipped. Fades take a second.
    void HideImages(const Images& images, bool isNowSet = false) const;
    void ShowImages(const Images& images, bool isNowSet = false) const;
    void InVisiable(const Images& images) const;
    void Visiable(const Images& images) const;
    void RayCastImages(const Images& images, bool flag) const;
    void ActiveObject(const Objects& objects, bool flag) const;

    void RemoveChild(const std::string& childName);
    void RemoveAllChild() { RemoveAllChild(GetObject()); }
    static void RemoveAllChild(Object& parent);

    /// The centre of an object's rectangle in the space of `parentRect`, or of the UI root.
    static Vec2 UIPointConvert(const Object& object, const Object* parentRect = nullptr);

protected:
    bool m_Init = false;
};

}  // namespace Quenby
