#pragma once

#include <string>
#include <string_view>

#include "engine/base/List.h"
#include "sdk/ads/AdType.h"

namespace Quenby {

struct RandomObject {
    int Weight = 0;
};

/// A provider type with its weight.
struct ItemRandomObject : RandomObject {
    /// Its position in its source.
    int item = 0;
    std::string name;
    ADTYPE adtype = ADTYPE::A_Auto;
};

/// The network that a weighted choice played last, and how often in a row.
struct LookCount {
    ADTYPE type = ADTYPE::A_Auto;
    int count = 0;
};

/// Holds the ad configuration, and draws from weighted lists.
class AdRandomCtr {
public:
    /// The configuration in force. The `cn` lists are for simplified Chinese systems.
    struct Lists {
        List<ItemRandomObject> cn, other;
        /// Plays of one network in a row before another is forced.
        int oneAdPlayMaxCount = 2;
        List<ItemRandomObject> cnInterstitialAd, otherInterstitialAd;
        int oneAdPlayMaxCountInterstitialAd = 2;
        int InterstitialAdWaitTime = 240;
    };
    static const Lists& Current();

    /// Without a text, reads the built-in "adsdkconfig". A bad one is logged and leaves the old one in force.
    static void InitRandomConfig(std::string_view configJson = {});
    static void InitRandomConfigUrl(const std::string& url);

    // Weighted picks from a list that is not empty.

    static ItemRandomObject GetItemRandom3(const List<ItemRandomObject>& list);
    static ItemRandomObject GetRandomItem2(const List<ItemRandomObject>& list);
    /// The entry whose share of the weights lies strictly around `draw`; nullptr on a boundary.
    static const ItemRandomObject* EntryAround(const List<ItemRandomObject>& list, int draw);

    /// A weighted sample without repetition; the whole list when `count` is not within it.
    template <std::derived_from<RandomObject> T>
    static List<T> GetRandomList(const List<T>& list, int count) {
        if (count <= 0 || count >= list.Count()) return list;
        List<T> sample;
        for (const int index : SampleIndices({list.begin(), list.end()}, count)) sample.push_back(list[index]);
        return sample;
    }
    /// From the system's secure source.
    static int GetRandomSeed();

private:
    static List<int> SampleIndices(const List<RandomObject>& list, int count);
};

}  // namespace Quenby
