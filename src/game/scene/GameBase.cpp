/*
 * Gives chapter components short calls to the shared services and bulk changes to lists of images
 * and objects. The touch, bag, chat, sound and coroutine calls pass straight on to global windows
 * and managers, so they keep no state here. The list calls go through ChangeEach, which lets one
 * broken reference in a template cost a log line instead of the whole change.
 */
#include "game/scene/GameBase.h"

#include "core/audio/SoundManager.h"
#include "core/lib/DelayCallAction.h"
#include "core/lib/EngineExtensions.h"
#include "core/lib/Extension.h"
#include "game/hud/Window_Main.h"
#include "game/story/Window_Chat.h"
#include "game/ui/UIRoot.h"

namespace Quenby {
namespace {

constexpr const char* kWrongItemSound = "sfx_wrong";

template <class T, class Change>
void ChangeEach(const List<Ref<T>>& entries, const std::string& errorIfMissing, Change change) {
    for (const Ref<T>& entry : entries) {
        if (entry) {
            change(entry);
        } else {
            LogError("{}", errorIfMissing);
        }
    }
}

const char* TruthText(bool flag) { return flag ? "True" : "False"; }

}  // namespace

void GameBase::Describe(Class<GameBase, Component>& c) {
    c.Field("m_Init", &GameBase::m_Init).Method("Init", &GameBase::Init);
}

// The object is the blocker itself, hence the negation: active means no touch. The last call wins,
// whoever made the earlier ones.
void GameBase::SetCanTouch(bool canTouch) { UIRoot::Instance().m_GameTouchGo->SetActive(!canTouch); }

void GameBase::SetCanUITouch(bool canTouch) { UIRoot::Instance().m_UITouchGo->SetActive(!canTouch); }

Ref<Window_Main> GameBase::Bag() { return Window_Main::GetWindow(); }

void GameBase::StartChat(const std::string& paragraphId, Action finished, bool isSave) {
    Window_Chat::StartChat(paragraphId, std::move(finished), isSave);
}

void GameBase::PlayEffectIfSet(const std::string& sound) {
    if (!sound.empty()) SoundManager::Instance().PlayEffect(sound);
}

void GameBase::PlayWrongItem() { SoundManager::Instance().PlayEffect(kWrongItemSound); }

void GameBase::ShowTopIfSet(const std::string& textId) {
    if (!textId.empty()) UIRoot::Instance().ShowTop(textId);
}

// The routine is handed to the shared DelayCallAction under its name, not to this component as
// DelayStart does; RemoveCoroutine takes the same name.
void GameBase::AddCoroutine(const std::string& name, Routine routine) {
    DelayCallAction::Instance().AddCoroutine(name, std::move(routine));
}

void GameBase::RemoveCoroutine(const std::string& name) { DelayCallAction::Instance().RemoveCoroutine(name); }

bool GameBase::AllDone(const Strings& keys) { return std::ranges::all_of(keys, &DataMgr::IsDo); }

// An empty list passes. Each name is asked for separately, so one listed twice does not ask for
// two of the item.
bool GameBase::HoldsAll(const Strings& itemNames) {
    return std::ranges::all_of(itemNames, [](const std::string& name) { return Bag()->HasItem(name); });
}

void GameBase::HideImages(const Images& images, bool isNowSet) const {
    ChangeEach(images, "HideImages Image is NULL--->" + Name(), [isNowSet](const Ref<Image>& image) {
        // The cast drops what the fade returns, because both branches of the conditional must be
        // void.
        isNowSet ? Extension::InVisiable(image) : void(Extension::Hide(image));
    });
}

void GameBase::ShowImages(const Images& images, bool isNowSet) const {
    ChangeEach(images, "ShowImages Image is NULL--->" + Name(), [isNowSet](const Ref<Image>& image) {
        isNowSet ? Extension::Visiable(image) : void(Extension::Show(image));
    });
}

// Does the same as HideImages with isNowSet true, except that a missing entry is logged under this
// name.
void GameBase::InVisiable(const Images& images) const {
    ChangeEach(images, "InVisiable Image is NULL--->" + Name(),
               [](const Ref<Image>& image) { Extension::InVisiable(image); });
}

void GameBase::Visiable(const Images& images) const {
    ChangeEach(images, "Visiable Image is NULL--->" + Name(),
               [](const Ref<Image>& image) { Extension::Visiable(image); });
}

void GameBase::RayCastImages(const Images& images, bool flag) const {
    ChangeEach(images, "RayCastImages Image is NULL--->" + Name() + " --->Type :" + TruthText(flag),
               [flag](const Ref<Image>& image) { image->SetRaycastTarget(flag); });
}

void GameBase::ActiveObject(const Objects& objects, bool flag) const {
    ChangeEach(objects, "ActiveObject is NULL --->" + Name() + "  --->Type :" + TruthText(flag),
               [flag](const Ref<Object>& object) { object->SetActive(flag); });
}

void GameBase::RemoveChild(const std::string& childName) {
    // The loop goes on after a match, so several children of the same name are all destroyed.
    for (const Ref<Object>& child : GetObject().Children()) {
        if (child->Name() == childName) child->Destroy();
    }
}

// The qualifier reaches the free function; without it the call would find this member and recurse
// without end.
void GameBase::RemoveAllChild(Object& parent) { Quenby::RemoveAllChild(parent); }

Vec2 GameBase::UIPointConvert(const Object& object, const Object* parentRect) {
    // Going through screen space lets objects under different parents be compared.
    return (parentRect ? *parentRect : UIRoot::Instance().GetObject()).ScreenToLocal(object.ScreenCenter());
}

}  // namespace Quenby
