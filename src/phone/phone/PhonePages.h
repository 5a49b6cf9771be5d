#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// What the phone's pages share.
namespace Quenby::PhonePages {

inline constexpr float kScreenWidth = 480;
/// The two local positions of a page that slides in from the right.
inline constexpr Vec2 kOpen{0, 0}, kAway{500, 0};
inline constexpr float kQuickSlide = 0.15f, kSlowSlide = 0.3f;
inline constexpr const char* kBackText = "155";

// A slide that is under way ends first, so that its handler is never lost.
Tween SlideIn(Object& page, float seconds);
/// With UI touch blocked until it has arrived.
void SlideInBlocking(Object& page);
/// Hides the page once it is out, and then runs `then`.
Tween SlideOut(Object& page, float seconds, Action then = {});
void HideNow(Object& page);

template <class T>
T& AddRow(const Shared<Template>& row, const Ref<Object>& list) {
    return *row->Instantiate(&*list).Get<T>();
}
/// At once, so that the list can be filled anew in the same frame.
void DestroyRows(const Ref<Object>& list);

void SetLabel(const Ref<Text>& label, const std::string& textId);
/// Without a sprite, nothing shows.
void SetPicture(const Ref<Image>& image, Shared<Sprite> sprite);
std::string NameOfRole(const std::string& roleId);
Shared<Sprite> AvatarOfRole(const std::string& roleId);

/// Brings the HUD's phone button, and with it every mark in the phone, up to date.
void RefreshBadge();

}  // namespace Quenby::PhonePages
