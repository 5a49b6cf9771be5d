/*
 * Chooses which registered provider shows a rewarded video, interstitial, banner, cube or feed ad,
 * and starts it. Each kind brings a readiness test, which shared helpers run over the map, and a
 * show step that returns false when it starts nothing, so that callers can go on to the next type.
 * The Config calls first draw a type from the lists of AdRandomCtr and track repeats in the
 * caller's LookCount. The only state kept here is the time of the last interstitial, which spaces
 * them across all providers.
 */
#include "sdk/ads/AdChoosers.h"

#include "core/lib/EventCenter.h"
#include "core/lib/Tools.h"
#include "engine/base/Logging.h"
#include "engine/scene/World.h"
#include "host/Host.h"

namespace Quenby::Q_SDK {
namespace {

using enum ADTYPE;
using ProviderTest = bool (*)(AdBase&);
using ReadinessTest = AdReadiness (*)(ADTYPE, const AdMap&);
using ShowStep = bool (*)(ADTYPE, const AdMap&);

struct Statics {
    // Zero until an interstitial is shown, so the first one is measured against the whole
    // timestamp.
    std::int64_t lastPlayTime = 0;
};

bool HasRewarded(AdBase& ad) { return ad.IsRewardAdReady(A_Auto); }
// Either format counts as an interstitial; InterstitialShow must test them in the same order to
// pick the one that is ready.
bool HasInterstitial(AdBase& ad) { return ad.IsFullScreenVideoAdReady() || ad.IsInterAdReady(A_Auto); }
bool HasBanner(AdBase& ad) { return ad.IsBannerReady(A_Auto); }
bool HasCube(AdBase& ad) { return ad.IsCubeReady(A_Auto); }
bool HasFeed(AdBase& ad) { return ad.IsExpressFeedReady(A_Auto); }

// Both values ask for whichever provider is ready and do not name one.
bool MeansAny(ADTYPE adtype) { return adtype == A_Auto || adtype == A_Config; }

bool IsSimplifiedChinese() { return Host::Current().Language() == SystemLanguage::ChineseSimplified; }

bool IsTooSoonForInterstitial() {
    // The comparison is strict, so an interstitial is allowed again exactly kSpacingSeconds after
    // the last.
    return Tools::GetNowTimeStamp() - PerWorld<Statics>().lastPlayTime < AdInterstitial::kSpacingSeconds;
}

/// The provider that is registered under exactly that type, if it passes.
AdBase* Registered(ADTYPE adtype, const AdMap& map, ProviderTest test) {
    // Find gives a pointer to the stored shared_ptr, hence the double dereference. Null means that
    // the type is not registered.
    const auto* ad = map.Find(adtype);
    return ad && test(**ad) ? ad->get() : nullptr;
}

// A named type gets that provider or nothing, with no fallback. For A_Auto and A_Config the first
// that passes wins, in order of registration. The map keeps ownership, so the pointer is good only
// while the provider stays in it.
AdBase* ProviderFor(ADTYPE adtype, const AdMap& map, ProviderTest test) {
    if (!MeansAny(adtype)) return Registered(adtype, map, test);
    for (const auto& [type, ad] : map) {
        if (test(*ad)) return ad.get();
    }
    return nullptr;
}

AdReadiness Readiness(ADTYPE adtype, const AdMap& map, ProviderTest test) {
    AdReadiness readiness;
    for (const auto& [type, ad] : map) {
        if (!test(*ad)) continue;
        // Every ready provider is listed, even when another type was asked for. If A_GDT is
        // requested and only A_TTAd is ready, the list names A_TTAd with a trailing comma and
        // isReady stays false.
        readiness.readyTypes += NameOf(type) + ",";
        readiness.isReady |= MeansAny(adtype) || type == adtype;
    }
    return readiness;
}

// Puts the preferred types first and then the registered ones they leave out, so no provider is
// forgotten. With A_GDT and A_FaceBook registered and a list without A_FaceBook, that one comes
// last. Preferred types that are not registered may stay, since their show step just returns
// false.
List<ADTYPE> Candidates(const AdMap& map, const List<ADTYPE>& chinese, const List<ADTYPE>& other) {
    List<ADTYPE> order = IsSimplifiedChinese() ? chinese : other;
    for (const auto& [type, ad] : map) {
        if (!order.Contains(type)) order.push_back(type);
    }
    return order;
}

bool ShowFirstOf(const List<ADTYPE>& order, const AdMap& map, ShowStep show) {
    // any_of stops at the first true. This matters because the test itself shows the ad: going on
    // would start a second one.
    return std::ranges::any_of(order, [&](ADTYPE type) { return show(type, map); });
}

// True means that a ready provider was found and told to show. The call goes through a member
// pointer and still reaches a provider's override, since the methods are virtual.
bool ShowStrip(AdBase* ad, std::string_view kind, void (AdBase::*show)(ADTYPE)) {
    if (!ad) return false;
    LogInfo("======显示 {}{}", NameOf(ad->adType), kind);
    (ad->*show)(A_Auto);
    return true;
}

void ChooseStrip(ADTYPE adtype, const AdMap& map, ShowStep show) {
    // The strip steps look up the exact type through Registered, so A_Config finds nothing unless
    // something is registered under it, and the choice falls through to the list.
    if (adtype != A_Auto && show(adtype, map)) return;
    const List<ADTYPE> order = Candidates(map, {A_TTAd, A_GDT, A_Admob, A_MTGAD}, {A_Admob, A_GDT, A_TTAd, A_MTGAD});
    ShowFirstOf(Tools::RandomSortList(order), map, show);
}

int GetAdLoacWeight(ADTYPE adtype) {
    if (adtype == A_Admob) return 50;
    // The conditional binds more loosely than ||, so both types get 30 and the rest 10.
    return adtype == A_TTAd || adtype == A_GDT ? 30 : 10;
}

// Draws a ready type other than `excluded`, weighted by GetAdLoacWeight. A_Auto comes back when no
// other is ready, and the show steps read that as any provider, so the excluded one can still
// play.
ADTYPE ForcedChange(ADTYPE excluded, const AdMap& map, ReadinessTest test) {
    List<ItemRandomObject> candidates;
    int position = 0;
    for (const Enumerator& known : EnumeratorsOf(excluded)) {
        const auto type = static_cast<ADTYPE>(known.value);
        if (type != excluded && test(type, map).isReady) {
            candidates.push_back({{GetAdLoacWeight(type)}, position, std::string(known.name), type});
        }
        // Counts skipped enumerators too, so position is the place in the enumeration and not in
        // `candidates`.
        ++position;
    }
    return candidates.empty() ? A_Auto : AdRandomCtr::GetItemRandom3(candidates).adtype;
}

/// All that differs between the weighted choice of a rewarded video and that of an interstitial.
struct WeightedChoice {
    // References to the configured lists, which must outlive this object; Choose filters a copy
    // and leaves them unchanged.
    const List<ItemRandomObject>& cn;
    const List<ItemRandomObject>& other;
    int mostInARow;
    ReadinessTest test;
    std::string_view logPrefix, logCounter, logChoice;

    ADTYPE Choose(LookCount& lookCount, const AdMap& map) const {
        LogInfo("======{}{} 随机=======", logPrefix, IsSimplifiedChinese() ? "CN" : "Other");
        List<ItemRandomObject> ready = IsSimplifiedChinese() ? cn : other;
        std::erase_if(ready, [&](const ItemRandomObject& entry) { return !test(entry.adtype, map).isReady; });

        ADTYPE choice = A_Auto;
        std::string account;
        if (!ready.empty()) {
            choice = AdRandomCtr::GetItemRandom3(ready).adtype;
            // The right side is built in full before the assignment, so the comparison still sees
            // the previous type. This counts the draw, before it is known whether the ad will
            // show.
            lookCount = {choice, choice == lookCount.type ? lookCount.count + 1 : 1};
            account = fmt::format("随机命中:{0}{1}{0} 播放次数: {2}", NameOf(choice), logCounter, lookCount.count);
            // With mostInARow at 2, the third draw of one type in a row makes the count 3 and
            // forces a change. The count is then reset, and the replacement is not counted.
            if (lookCount.count > mostInARow) {
                choice = ForcedChange(choice, map, test);
                lookCount = {};
            }
        }
        LogInfo("{}{}{}", account, logChoice, NameOf(choice));
        return choice;
    }
};

}  // namespace

void TellProviders(const AdMap& map, void (AdBase::*operation)()) {
    // Unary * binds before .*, so the shared_ptr is dereferenced first and the operation then runs
    // on the provider.
    for (const auto& [type, ad] : map) (*ad.*operation)();
}

AdReadiness AdReward::IsRewardAdReady(ADTYPE adtype, const AdMap& map) { return Readiness(adtype, map, HasRewarded); }

AdBase* AdReward::GetFirstReadyAd(const AdMap& map) { return ProviderFor(A_Auto, map, HasRewarded); }

bool AdReward::RewardVideoShow(ADTYPE adtype, const AdMap& map) {
    AdBase* ad = ProviderFor(adtype, map, HasRewarded);
    if (!ad) return false;
    ad->ShowRewardAd(adtype);
    EventCenter::SendEvent(EventCenterName::PlayAd);
    return true;
}

void AdReward::ShowRewardAd(const LookCount& lookCount, ADTYPE adtype, const AdMap& map) {
    if (adtype != A_Auto && RewardVideoShow(adtype, map)) return;
    const List<ADTYPE> order = Candidates(map, {A_TTAd, A_GDT, A_Admob, A_EngineAd, A_VungleAd},
                                          {A_Admob, A_FaceBook, A_EngineAd, A_MTGAD, A_VungleAd});
    List<ADTYPE> fresh = order;
    // A type counted more than once in a row is left out of the first pass. With A_TTAd at 2 the
    // others are tried first; if none of them shows, the second pass uses the full order and
    // A_TTAd can play again.
    if (lookCount.count > 1) fresh.Remove(lookCount.type);
    if (!ShowFirstOf(fresh, map, RewardVideoShow)) ShowFirstOf(order, map, RewardVideoShow);
}

void AdReward::ShowRewardAdConfig(LookCount& lookCount, const AdMap& map) {
    const AdRandomCtr::Lists& lists = AdRandomCtr::Current();
    const WeightedChoice choice{lists.cn, lists.other,       lists.oneAdPlayMaxCount, IsRewardAdReady,
                                "",       "  观看广告类型:", "   即将播放广告: "};
    // There is no preferred order to fall back on here: if the choice is A_Auto, the first ready
    // provider by registration plays.
    RewardVideoShow(choice.Choose(lookCount, map), map);
}

ADTYPE AdReward::GetRewardOkExclude(ADTYPE adtype, const AdMap& map) {
    return ForcedChange(adtype, map, IsRewardAdReady);
}

AdReadiness AdInterstitial::IsInterAdReady(ADTYPE adtype, const AdMap& map) {
    // During the spacing nothing is reported ready, so the weighted choice filters its list down
    // to nothing and leaves the LookCount as it was.
    return IsTooSoonForInterstitial() ? AdReadiness{} : Readiness(adtype, map, HasInterstitial);
}

// Ignores the spacing, unlike IsInterAdReady, so a provider returned here may still be refused by
// InterstitialShow.
AdBase* AdInterstitial::GetFirstReadyAd(const AdMap& map) { return ProviderFor(A_Auto, map, HasInterstitial); }

bool AdInterstitial::InterstitialShow(ADTYPE adtype, const AdMap& map) {
    AdBase* ad = ProviderFor(adtype, map, HasInterstitial);
    if (!ad || IsTooSoonForInterstitial()) return false;
    // Stamped only once a provider is found, so failed attempts do not start a new spacing period.
    PerWorld<Statics>().lastPlayTime = Tools::GetNowTimeStamp();
    if (ad->IsFullScreenVideoAdReady()) {
        ad->ShowFullScreenVideoAd();
    } else {
        ad->ShowInterstitialAd(adtype);
    }
    EventCenter::SendEvent(EventCenterName::PlayAd);
    return true;
}

void AdInterstitial::ShowInterstitialAd(ADTYPE adtype, const AdMap& map) {
    // If the spacing caused the refusal, the types tried below are refused for the same reason and
    // nothing shows.
    if (adtype != A_Auto && InterstitialShow(adtype, map)) return;
    const List<ADTYPE> order = Candidates(map, {A_TTAd, A_Admob, A_GDT, A_EngineAd, A_VungleAd},
                                          {A_Admob, A_GDT, A_TTAd, A_EngineAd, A_VungleAd});
    ShowFirstOf(order, map, InterstitialShow);
}

void AdInterstitial::ShowInterstitialAdConfig(LookCount& lookCount, const AdMap& map) {
    const AdRandomCtr::Lists& lists = AdRandomCtr::Current();
    const WeightedChoice choice{lists.cnInterstitialAd,
                                lists.otherInterstitialAd,
                                lists.oneAdPlayMaxCountInterstitialAd,
                                IsInterAdReady,
                                "插页 ",
                                "  插页广告类型:",
                                "   即将播放插页广告: "};
    // Unlike the rewarded version, this goes through ShowInterstitialAd, so A_Auto, or a type that
    // fails to show, leads to the preferred order for the language.
    ShowInterstitialAd(choice.Choose(lookCount, map), map);
}

ADTYPE AdInterstitial::GetInterstitialOkExclude(ADTYPE adtype, const AdMap& map) {
    return ForcedChange(adtype, map, IsInterAdReady);
}

AdReadiness AdBanner::IsBannerReady(const AdMap& map, ADTYPE adtype) { return Readiness(adtype, map, HasBanner); }

bool AdBanner::BannerShow(ADTYPE adtype, const AdMap& map) {
    // Uses Registered and not ProviderFor, so ChooseStrip decides the order and each step tries
    // exactly one type.
    return ShowStrip(Registered(adtype, map, HasBanner), " Banner", &AdBase::ShowBannerAd);
}

void AdBanner::ShowBannerAd(const AdMap& map, ADTYPE adtype) { ChooseStrip(adtype, map, BannerShow); }

AdReadiness AdBanner::IsCubeBannerReady(const AdMap& map, ADTYPE adtype) { return Readiness(adtype, map, HasCube); }

bool AdBanner::CubeBannerShow(ADTYPE adtype, const AdMap& map) {
    return ShowStrip(Registered(adtype, map, HasCube), "中间方形 Banner", &AdBase::ShowClueAd);
}

void AdBanner::ShowCubeBannerAd(const AdMap& map, ADTYPE adtype) { ChooseStrip(adtype, map, CubeBannerShow); }

AdReadiness AdBanner::IsExpressFeedReady(const AdMap& map, ADTYPE adtype) { return Readiness(adtype, map, HasFeed); }

bool AdBanner::ExpressFeedShow(ADTYPE adtype, const AdMap& map) {
    return ShowStrip(Registered(adtype, map, HasFeed), "信息流广告", &AdBase::ShowExpressFeedAd);
}

void AdBanner::ShowExpressFeedAd(ADTYPE adtype, const AdMap& map) { ChooseStrip(adtype, map, ExpressFeedShow); }

}  // namespace Quenby::Q_SDK
