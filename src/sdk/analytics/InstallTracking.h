/*
 * Keeps calls to two install-tracking services compiling while their bodies are empty. The classes
 * hold no state and need no order of calls, and no argument is read. Only the two functions named
 * Init do any work: each fetches the analytics configuration and hands it to the check for its own
 * service.
 */
#pragma once

#include <string>

#include "sdk/analytics/AnalyticsGA.h"
#include "sdk/config/AnalyticsAssets.h"

// The adapters of two install-tracking services that this build does not carry. Starting one only warns of ids that
// are configured for it, and what is reported to it goes nowhere.

namespace Quenby {

// Resembles the iOS variant below, but the signatures differ: finishing a quest takes five
// arguments here and only the quest id there, and viewing content takes three here and one there.
// A call cannot be moved between the two by changing names alone.
class GDTActionTrackAdapter {
public:
    using Text = const std::string&;

    // The result of the check is not used, so the configuration changes nothing beyond what the
    // check itself does.
    static void Init() { AnalyzeAsset::CheckGDTAction(AnalyzeAsset::GetConfig()); }

    static void initGDTAction() {}
    static void registerEventByMethod(Text method) {}
    static void loginEventByMethod(Text method) {}
    static void reportBindSocialAccountEventByMethod(Text method) {}
    static void reportFinishQuestActionWithQuestID(Text questID, Text type, Text name, int number, Text description) {}
    static void reportCreateRoleActionWithRole(Text role) {}
    static void reportUpgradeLevelActionWithLevel(int level) {}
    static void reportViewContentActionWithContentType(Text contentType, Text name, Text id) {}
    static void reportAddingToCartActionWithContentType(Text contentType) {}
    static void reportCheckoutActionWithContentType(Text contentType) {}
    static void reportPurchaseActionWithContentType(Text contentType) {}
    static void reportAddPaymentChannelActionWithChannel(Text channel) {}
    static void reportRateActionWithRate(float rate) {}
    static void reportShareActionWithChannel(Text channel) {}
};

// Not related to the adapter above by inheritance, so an event added to one has to be added to the
// other by hand.
class GDTActionTrackAdapterIOS {
public:
    using Text = const std::string&;

    static void p_gdt_initGDTAction() {}
    static void p_gdt_registerEventByMethod(Text method) {}
    static void p_gdt_loginEventByMethod(Text method) {}
    static void p_gdt_reportBindSocialAccountEventByMethod(Text method) {}
    static void p_gdt_reportFinishQuestActionWithQuestID(Text questID) {}
    static void p_gdt_reportCreateRoleActionWithRole(Text role) {}
    static void p_gdt_reportUpgradeLevelActionWithLevel(int level) {}
    static void p_gdt_reportViewContentActionWithContentType(Text contentType) {}
    static void p_gdt_reportAddingToCartActionWithContentType(Text contentType) {}
    static void p_gdt_reportCheckoutActionWithContentType(Text contentType) {}
    static void p_gdt_reportPurchaseActionWithContentType(Text contentType) {}
    static void p_gdt_reportAddPaymentChannelActionWithChannel(Text channel) {}
    static void p_gdt_reportRateActionWithRate(float rate) {}
    static void p_gdt_reportShareActionWithChannel(Text channel) {}
};

class BDTrackAdapterIOS {
public:
    using Text = const std::string&;

    static void InitBDTrack() {}
    static void registerEvent(Text method) {}
    static void loginEventByMethod(Text method) {}
    static void updateLevelEventWithLevel(int level) {}
    static void questEventWithQuestID(Text questID, Text type, Text name, int number, Text description) {}
    static void checkoutEvent() {}
    static void purchaseEvent() {}
    static void EventV3(Text name, const EventParameters& parameters) {}
};

// Inherits the static functions, so BDTrackAdapter::EventV3 and BDTrackAdapterIOS::EventV3 are the
// same function. Init is added here and does not call InitBDTrack.
class BDTrackAdapter : public BDTrackAdapterIOS {
public:
    static void Init() { AnalyzeAsset::CheckBDAction(AnalyzeAsset::GetConfig()); }
};

}  // namespace Quenby
