/*
 * Helpers for lock boards: colours, lists of numbers, cell positions, template checks and the
 * making of pieces. They share no state, and the checks on templates end in Fail.
 */
#include "puzzles/locks/LockParts.h"

#include <numeric>

#include "core/assets/AssetBundleManager.h"
#include "core/lib/EngineExtensions.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "game/hud/Window_Main.h"

namespace Quenby {

void SetColorsNow(const Images& images, Color color) {
    for (const Ref<Image>& image : images) {
        // A tint still running would go on to paint over the new colour.
        Tweens::Kill(image);
        image->SetColor(color);
    }
}

List<int> CountUpTo(int count) {
    // A negative count gives an empty list.
    List<int> numbers(std::max(count, 0));
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

int DrawFrom(List<int>& pool) {
    // The pool must hold at least one entry, which RandomNext checks before it calls.
    const int position = Random::Range(0, pool.Count());
    const int drawn = pool[position];
    pool.RemoveAt(position);
    return drawn;
}

std::string LogText(const List<int>& values) {
    std::string text;
    for (const int value : values) text += std::to_string(value) + ",";
    return text;
}

Vec2 CellPosition(int cell, int columns, Vec2 firstCell, Vec2 distance) {
    RequirePositive(columns, "the number of columns");
    // Rows go down, so y falls: with 5 columns, cell 7 is column 2 of row 1, at firstCell + (2,
    // -1) * distance.
    return firstCell + distance * Vec2(cell % columns, -(cell / columns));
}

void RequirePositive(int value, std::string_view field) {
    if (value < 1) Fail("{} must be at least 1, not {}", field, value);
}

int SelectedAmong(const Strings& itemNames) {
    for (int i = 0; i < itemNames.Count(); ++i) {
        if (GameBase::Bag()->IsSelect(itemNames[i])) return i;
    }
    return -1;
}

List<Ref<Object>> MakeChapter1Pieces(std::string_view templateName, Object& parent, int count) {
    // Held for the whole board, so that it is read and parsed once.
    const auto piece = AssetBundleManager::LoadAsset<Template>(AssetBundleLoad::GetPrefabName(1), templateName);
    if (!piece) Fail("there is no template \"{}\"", templateName);
    List<Ref<Object>> pieces;
    for (int made = 0; made < count; ++made) pieces.push_back(piece->Instantiate(&parent));
    return pieces;
}

Object& RequireChild(Object& root, std::string_view name) {
    const Ref<Object> child = FindChild_ByName(root, name);
    if (!child) Fail("{} needs a child \"{}\"", root.Path(), name);
    // The local Ref ends here, so the reference is good only as long as something else, such as
    // the tree, keeps the object.
    return *child;
}

}  // namespace Quenby
