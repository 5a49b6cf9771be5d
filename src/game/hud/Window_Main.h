#pragma once

#include "game/ui/WindowBase.h"

namespace Quenby {

class BagItem;

/// The HUD, with the bag and the way in to the phone.
class Window_Main : public WindowBase {
public:
    static Ref<Window_Main> GetWindow();
    static Ref<Window_Main> OpenWindow();

    void SetVisible(bool visible);
    void ResetMission();
    void StoreCheck();
    void CheckNew();
    void UnlockMap();
    void RefreGold();

    Ref<BagItem> GetItem(const std::string& itemName, bool showPop);
    Ref<BagItem> GetItemId(const std::string& itemName, bool floating, bool saveData);
    bool DeleteItem(const std::string& name);
    void UseItem(bool destroy);
    bool HasItem(const std::string& name) const;
    bool IsSelectItem() const;
    bool IsSelect(const std::string& name) const;
    void CloseBagPop(const std::string& itemName);

    void GetPhoneChat(const std::string& id, bool isSave, const std::string& remindId, bool isLimit);
    void GetMail(const std::string& id);
    void GetPhoneClue(const std::string& id, bool isSave, bool isFloat);
};

}  // namespace Quenby
