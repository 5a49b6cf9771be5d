/*
 * Implements the searches, setters, text conversions and random draws declared in the header.
 * Searches hand a small visitor to the shared tree walks and stop at its first non-empty result.
 * Setters that change one coordinate read the other and write both back, and numeric parsing falls
 * back to the caller's default instead of raising an error.
 */
#include "core/lib/EngineExtensions.h"

#include <charconv>
#include <regex>

#include "core/lib/StringUtil.h"
#include "core/lib/Tools.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"

namespace Quenby {
namespace {

Ref<Object> IfNamed(Object& node, std::string_view name) { return node.Name() == name ? &node : nullptr; }

Ref<Object> IfTagged(Object& node, std::string_view tag) { return node.Tag() == tag ? &node : nullptr; }

// Sums the local z up the chain of parents and ends with 0 above the root. Scale and rotation play
// no part.
float WorldZ(const Ref<Object>& node) { return node ? node->LocalZ() + WorldZ(node->Parent()) : 0; }

}  // namespace

inline namespace EngineExtensions {

// Of two nodes with the same name the shallower wins, whichever branch it is in.
Ref<Object> FindChild_ByName(Object& node, std::string_view name) { return BFSVisit<Ref<Object>>(node, IfNamed, name); }

Ref<Object> FindChild_ByTag(Object& node, std::string_view tag) { return BFSVisit<Ref<Object>>(node, IfTagged, tag); }

// Takes the first match in tree order, so a deep node in an early branch beats a shallow one in a
// later branch.
Ref<Object> FindChildObjectByName(Object& node, std::string_view name) {
    return DFSVisit<Ref<Object>>(node, IfNamed, name);
}

Ref<Object> GetChildByName(Object& node, std::string_view name, bool recursive, bool includeInactive) {
    for (const Ref<Object>& child : node.Children()) {
        // An inactive child is skipped with everything below it, even where its descendants are
        // active themselves.
        if (!includeInactive && !child->ActiveSelf()) continue;
        if (child->Name() == name) return child;
        if (!recursive) continue;
        if (Ref<Object> found = GetChildByName(*child, name, recursive, includeInactive)) return found;
    }
    return {};
}

void RemoveAllChild(Object& node, const Ref<Object>& exclude, bool isImmediate) {
    // The loop walks a copy, so it does not depend on what destruction does to the node's own
    // list.
    const List<Ref<Object>> children = node.Children();
    for (int i = children.Count() - 1; i >= 0; --i) {
        const Ref<Object>& child = children[i];
        if (!child || child == exclude) continue;
        isImmediate ? child->DestroyNow() : child->Destroy();
    }
}

void SetPositionX(Object& node, float x) { node.SetPosition({x, node.Position().y}); }

void SetPositionY(Object& node, float y) { node.SetPosition({node.Position().x, y}); }

// Turns a world z into a local one: for a wanted 5 under parents that sum to 2, the local z is 3.
void SetPositionZ(Object& node, float z) { node.SetLocalZ(z - WorldZ(node.Parent())); }

void SetLocalPositionX(Object& node, float x) { node.SetLocalPosition({x, node.LocalPosition().y}); }

void SetLocalPositionY(Object& node, float y) { node.SetLocalPosition({node.LocalPosition().x, y}); }

void SetLocalPositionZ(Object& node, float z) { node.SetLocalZ(z); }

void SetAnchoredPositionX(Object& node, float x) { node.SetAnchoredPosition({x, node.AnchoredPosition().y}); }

void SetAnchoredPositionY(Object& node, float y) { node.SetAnchoredPosition({node.AnchoredPosition().x, y}); }

void SetAnchoredPositionZero(Object& node) { node.SetAnchoredPosition({0, 0}); }

Vec3 GetPositionZ_Zero(const Object& node) { return {node.Position(), 0}; }

void InitTransformLocal(Object& node) {
    // Reset leaves the rotation alone, so it is cleared separately.
    Reset(node);
    node.SetRotation({0, 0, 0});
}

void Reset(const Ref<Object>& object) {
    if (!object) return;
    object->SetLocalPosition({0, 0});
    object->SetLocalZ(0);
    object->SetScale(1);
}

Ref<Object> SetActiveTry(const Ref<Object>& object, bool value) {
    if (object && object->ActiveSelf() != value) object->SetActive(value);
    return object;
}

Ref<Component> SetActiveTry(const Ref<Component>& component, bool value) {
    if (component) SetActiveTry(component->GetObject(), value);
    return component;
}

void SetActive(const Ref<Graphic>& graphic, bool value) { SetActiveTry(graphic, value); }

// Values outside the range are clamped before scaling: 127.5 gives 0.5 and 300 gives 1.
void SetAlpha(Graphic& graphic, float alpha) { graphic.SetAlpha(std::clamp(alpha, 0.f, 255.f) / 255); }

void SetColor(Graphic& graphic, float r, float g, float b, float a) {
    graphic.SetColor(Tools::GetColorFloat(r, g, b, a));
}

void SetColor255(Graphic& graphic, float r, float g, float b, float a) {
    graphic.SetColor(Tools::GetColor255(r, g, b, a));
}

void SetColorHex(Graphic& graphic, std::string_view text) { graphic.SetColor(ToColorHex(text)); }

Color ToColorHex(std::string_view text) { return Tools::GetColorHex(text); }

Color SetRandomColor(Image& image) {
    constexpr float kDarkest = 200.f / 255;
    // One channel is full, one is at the darkest level and one lies between; the shuffle decides
    // which is which.
    std::array channels{Random::Range(kDarkest, 1.f), 1.f, kDarkest};
    Random::Shuffle(channels);
    image.SetColor({channels[0], channels[1], channels[2], 1});
    return image.GetColor();
}

int ToInt(std::string_view text, int defaultValue) {
    // Cuts only at a single point. A text such as "1.2.3" goes to the parser whole.
    if (std::ranges::count(text, '.') == 1) text = text.substr(0, text.find('.'));
    return TryParseInt(text).value_or(defaultValue);
}

std::int64_t ToLong(std::string_view text, std::int64_t defaultValue) {
    return TryParseLong(text).value_or(defaultValue);
}

float ToFloat(std::string_view text, float defaultValue) {
    // Commas group thousands, and the sign may follow the number or be a pair of brackets.
    std::string plain = ReplaceAll(Trim(text), ",", "");
    // Brackets mean a negative number: "(1,234)" has lost its comma by now and becomes "-1234".
    if (plain.starts_with('(') && plain.ends_with(')')) plain = "-" + plain.substr(1, plain.size() - 2);
    // Moves a trailing sign to the front: "5-" becomes "-5".
    if (plain.ends_with('-') || plain.ends_with('+')) std::rotate(plain.begin(), plain.end() - 1, plain.end());
    // from_chars accepts a leading minus but no plus, so the plus is dropped. "+-5" keeps its plus
    // and fails, rather than passing for -5.
    if (plain.starts_with('+') && !plain.starts_with("+-")) plain.erase(0, 1);

    float number = 0;
    const char* const end = plain.data() + plain.size();
    const auto result = std::from_chars(plain.data(), end, number);
    // The whole text must be used up, so "12abc" gives the default; so do "inf" and "nan", which
    // from_chars would accept.
    return result.ec == std::errc() && result.ptr == end && std::isfinite(number) ? number : defaultValue;
}

std::string GetLastSuffix(std::string_view text, std::string_view value) {
    const std::size_t found = text.rfind(value);
    // A missing value gives npos, which is not below the size, so the result is empty.
    return found < text.size() ? std::string(text.substr(found + 1)) : std::string();
}

// Neighbouring separators leave empty pieces: "a,,b" split at "," gives "a", "" and "b". A text
// without a match comes back as one piece, and a malformed pattern throws std::regex_error.
List<std::string> Split_Regex(const std::string& text, const std::string& pattern) {
    const std::regex separator(pattern);
    List<std::string> pieces;
    std::size_t rest = 0;
    for (std::sregex_iterator match(text.begin(), text.end(), separator), end; match != end; ++match) {
        pieces.push_back(text.substr(rest, match->position() - rest));
        rest = match->position() + match->length();
    }
    pieces.push_back(text.substr(rest));
    return pieces;
}

// Shows the two largest units and drops the rest: 90061 s is 1 day 1 hour, 3725 s is 1 hour 2
// minutes, and 65 s is 1 minute 5 seconds.
std::string _ToDayHourMin(std::int64_t seconds) {
    const int total = static_cast<int>(seconds);
    const int days = total / DateTime::kSecondsPerDay, hours = total / 3600 % 24, minutes = total / 60 % 60;
    if (days > 0) return fmt::format("{}天{}时", days, hours);
    if (hours > 0) return fmt::format("{}时{}分", hours, minutes);
    if (minutes > 0) return fmt::format("{}分{}秒", minutes, total % 60);
    return fmt::format("{}秒", total);
}

// Minutes do not roll over into hours: 3725 gives "62:05".
std::string _ToMinSecond(std::int64_t seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

std::int64_t ToRandomValue(const List<std::int64_t>& range) {
    if (range.Count() != 2) {
        LogError("===数组长度不够或者为空");
        return 0;
    }
    // The draw includes its upper end and rounds, and either would land one past the range.
    const auto [low, high] = std::minmax(range[0], range[1]);
    // For 1 to 3, a fraction of 0.5 gives 1 + 1.5, floored to 2, and a fraction of 1 gives 4,
    // which is capped below. Subtracting as doubles avoids integer overflow on wide ranges.
    const double drawn = std::floor(low + Random::Fraction() * (static_cast<double>(high) - low + 1));
    // The comparison comes before the cast, since a double beyond 64 bits cannot be converted. The
    // lower bound catches a large low that rounded down as a double.
    return drawn >= high ? high : std::max(low, static_cast<std::int64_t>(drawn));
}

// A text that is no number counts as 0, so it becomes one end of the range.
std::int64_t ToRandomValue(const List<std::string>& range) {
    List<std::int64_t> numbers;
    for (const std::string& text : range) numbers.push_back(ToLong(text));
    return ToRandomValue(numbers);
}

void PlayLastFrame(const Ref<Animation>& animation) {
    if (animation) animation->PlayLastFrame();
}

}  // namespace EngineExtensions
}  // namespace Quenby
