/*
 * Turns window ids into names and gives windows their basic opening and closing, which switch the
 * object on and off.
 */
#include "game/ui/WindowBase.h"

#include "core/audio/SoundManager.h"

namespace Quenby {

// WindowManager finds templates by these names, so a new id needs its entry here with the matching
// number.
Enumerators EnumeratorsOf(WindowName) {
    return {{"Window_Start", 0},        {"Window_Main", 1},       {"Window_Chat", 2},    {"Window_CW", 3},
            {"Window_GetClue", 4},      {"Window_GetBagItem", 5}, {"Window_Map", 6},     {"Window_Phone", 7},
            {"Window_Tips", 8},         {"Window_Review", 9},     {"Window_Notice", 10}, {"Window_QuickMove", 11},
            {"Window_Transitions", 12}, {"Window_GiftKey", 14},   {"Window_Follow", 15}, {"Window_Appraise", 16}};
}

std::string ToString(WindowName name) {
    for (const Enumerator& known : EnumeratorsOf(name)) {
        if (known.value == static_cast<int>(name)) return std::string(known.name);
    }
    // An id without an entry, such as 13, becomes its number as text.
    return std::to_string(static_cast<int>(name));
}

void WindowBase::Describe(Class<WindowBase, Component>& c) {
    c.Field("m_Depth", &WindowBase::m_Depth)
        .Method("Open", &WindowBase::Open)
        .Method("Close", &WindowBase::Close)
        .Method("Btn_CloseWindow", &WindowBase::Btn_CloseWindow);
}

void WindowBase::Open() {
    if (!IsShown()) GetObject().SetActive(true);
    // Also done for a window already shown, so that opening it again brings it to the front.
    GetObject().SetAsLastSibling();
}

void WindowBase::Close() {
    if (IsShown()) GetObject().SetActive(false);
}

void WindowBase::Btn_CloseWindow() {
    SoundManager::PlayBtnClick();
    // Virtual, so the button runs a window's own Close.
    Close();
}

}  // namespace Quenby
