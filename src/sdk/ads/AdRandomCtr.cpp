/*
 * Turns a JSON configuration into weighted lists of ad providers and draws from such lists. A new
 * configuration is parsed and checked completely on a copy and replaces the world's current lists
 * only when all of it is valid. The draw methods do not read those lists themselves: the caller
 * passes one in, and GetItemRandom3 and GetRandomItem2 need it to have at least one entry. They
 * differ in their source of randomness and in how they treat draws on the border between two
 * entries.
 */
#include "sdk/ads/AdRandomCtr.h"

#include <limits>
#include <numeric>
#include <random>

#include "core/lib/HttpClient.h"
#include "core/lib/Log.h"
#include "core/lib/Tools.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/io/Crypto.h"
#include "engine/io/Json.h"
#include "engine/scene/Serialize.h"
#include "engine/scene/World.h"

namespace Quenby {
namespace {

// Multiplies each configured weight, so a 3 in the text becomes 300 in the list.
constexpr int kWeightScale = 100;

/// Provider types by name, and the weight of each.
struct AdConfigItem {
    static void Describe(Class<AdConfigItem>& c) {
        c.Field("key", &AdConfigItem::key).Field("value", &AdConfigItem::value);
    }

    List<std::string> key;
    List<int> value;
};

/// The configuration text, and also its member "InterstitialAd".
struct AdConfig {
    static void Describe(Class<AdConfig>& c) {
        c.Field("cn", &AdConfig::cn)
            .Field("other", &AdConfig::other)
            .Field("oneAdPlayMaxCount", &AdConfig::oneAdPlayMaxCount)
            .Field("InterstitialAdTime", &AdConfig::InterstitialAdTime)
            .Field("InterstitialAd", &AdConfig::InterstitialAd);
    }

    AdConfigItem cn, other;
    int oneAdPlayMaxCount = 2;
    int InterstitialAdTime = 240;
    // Kept as raw JSON because a struct cannot contain itself by value; ListsOf reads it in a
    // second pass with this same type.
    Value InterstitialAd;
};

AdConfig ConfigOf(const Value& json) {
    if (!json["cn"].IsObject() || !json["other"].IsObject()) Fail("it needs the lists cn and other");
    return FromValue<AdConfig>(json);
}

List<ItemRandomObject> EntriesOf(const AdConfigItem& item) {
    // The loop below reads one weight for each name. Surplus weights are accepted and ignored.
    if (item.value.Count() < item.key.Count()) Fail("a list has fewer weights than names");
    List<ItemRandomObject> entries;
    // The budget shared by all weights of one list, 21474836 before scaling. A first weight of
    // that size leaves no room, so a following 1 is refused; this keeps the scaled sum in
    // TotalWeight within an int.
    int room = std::numeric_limits<int>::max() / kWeightScale;
    for (int i = 0; i < item.key.Count(); ++i) {
        const std::optional<ADTYPE> type = Q_SDK::AdTypeNamed(item.key[i]);
        if (!type) Fail("there is no provider type {}", item.key[i]);
        if (item.value[i] < 0 || item.value[i] > room) Fail("the weight {} is out of range", item.value[i]);
        room -= item.value[i];
        entries.push_back({{item.value[i] * kWeightScale}, i, item.key[i], *type});
    }
    return entries;
}

// `lists` is a copy of the current state, so a failure halfway leaves the original untouched, and
// whatever the text does not set keeps its old value.
AdRandomCtr::Lists ListsOf(std::string_view text, AdRandomCtr::Lists lists) {
    const AdConfig config = ConfigOf(ParseJson(text));
    lists.cn = EntriesOf(config.cn);
    lists.other = EntriesOf(config.other);
    lists.oneAdPlayMaxCount = config.oneAdPlayMaxCount;
    // Without an "InterstitialAd" member both interstitial lists end up empty, but the earlier
    // play limit and waiting time for interstitials remain.
    lists.cnInterstitialAd = lists.otherInterstitialAd = {};
    if (config.InterstitialAd.IsNull()) return lists;

    const AdConfig interstitial = ConfigOf(config.InterstitialAd);
    lists.cnInterstitialAd = EntriesOf(interstitial.cn);
    lists.otherInterstitialAd = EntriesOf(interstitial.other);
    lists.oneAdPlayMaxCountInterstitialAd = interstitial.oneAdPlayMaxCount;
    lists.InterstitialAdWaitTime = interstitial.InterstitialAdTime;
    return lists;
}

std::string BuiltinConfig() {
    const Shared<TextAsset> asset = LoadBuiltin<TextAsset>("adsdkconfig");
    if (!asset) Fail("the built-in adsdkconfig is missing");
    return asset->Text();
}

template <class Entry>
int TotalWeight(const List<Entry>& list) {
    return std::accumulate(list.begin(), list.end(), 0, [](int sum, const Entry& entry) { return sum + entry.Weight; });
}

/// From 0 up to but not including `end`; 0 when there is nothing between.
int Draw(std::mt19937& generator, int end) { return std::uniform_int_distribution(0, std::max(0, end - 1))(generator); }

}  // namespace

const AdRandomCtr::Lists& AdRandomCtr::Current() { return PerWorld<Lists>(); }

void AdRandomCtr::InitRandomConfig(std::string_view configJson) {
    Log::i(configJson.empty() ? "===使用广告默认配置!" : "===使用广告服务器配置!");
    try {
        // The right side is finished before the assignment, so an error keeps the old lists, and a
        // missing built-in asset is logged here too. The built-in text is a temporary that lives
        // only until the end of this statement; storing the result of the choice as a view first
        // would leave it dangling.
        PerWorld<Lists>() = ListsOf(configJson.empty() ? BuiltinConfig() : configJson, Current());
    } catch (const Error& error) {
        LogError("The ad configuration is not used: {}", error.what());
    }
}

void AdRandomCtr::InitRandomConfigUrl(const std::string& url) {
    Core::HttpClient::Get(url, [](const Core::HttpRet& answer) {
        // An empty answer must stop here, because InitRandomConfig takes empty text as the request
        // for the built-in configuration.
        if (!answer.isOk() || answer.text().empty()) return;
        LogInfo("SeverConfig:{}", answer.text());
        InitRandomConfig(answer.text());
    });
}

const ItemRandomObject* AdRandomCtr::EntryAround(const List<ItemRandomObject>& list, int draw) {
    int before = 0;
    for (const ItemRandomObject& entry : list) {
        // Both borders are excluded. With weights 200 and 300, draws 1 to 199 give the first entry
        // and 201 to 499 the second, while 0 and 200 give null. An entry of weight 0 is never
        // found.
        if (before < draw && draw < before + entry.Weight) return &entry;
        before += entry.Weight;
    }
    return nullptr;
}

ItemRandomObject AdRandomCtr::GetItemRandom3(const List<ItemRandomObject>& list) {
    // This reseeds the shared Random from the clock, so later draws from it elsewhere continue
    // from this seed.
    Random::Seed(static_cast<std::uint32_t>(DateTime::Now().Ticks()));
    const ItemRandomObject* entry = EntryAround(list, Random::Range(0, TotalWeight(list)));
    // A draw that falls on a border is settled by a random entry regardless of weight, which is
    // also the only way an entry of weight 0 can come out.
    return entry ? *entry : Tools::RandomSortList(list).front();
}

ItemRandomObject AdRandomCtr::GetRandomItem2(const List<ItemRandomObject>& list) {
    std::mt19937 generator(GetRandomSeed());
    int draw = Draw(generator, TotalWeight(list));
    // Makes the pointer valid from the start. With weights of 0 or more the loop always finds an
    // entry, because the draw stays below the total, or is 0 when the total is 0.
    const ItemRandomObject* taken = &list.front();
    for (const ItemRandomObject& entry : list) {
        // The upper border belongs to the entry: with weights 200 and 300 a draw of 200 takes the
        // first, while 201 is reduced to 1 and takes the second.
        if (entry.Weight >= draw) {
            taken = &entry;
            break;
        }
        draw -= entry.Weight;
    }
    LogInfo("恭喜获得一个{0}", NameOf(taken->adtype));
    return *taken;
}

List<int> AdRandomCtr::SampleIndices(const List<RandomObject>& list, int count) {
    std::mt19937 generator(GetRandomSeed());
    // Adding the count keeps the range above zero for a list whose weights are all 0, so its order
    // is still random.
    const int total = TotalWeight(list) + list.Count();
    List<std::int64_t> scores;
    // The weight is a head start, not a guarantee: weights 300 and 100 give a total of 402 and
    // scores of 301 to 702 and 101 to 502, so the lighter entry can win. The sum is 64 bits wide
    // because weight and draw together may exceed an int.
    for (const RandomObject& entry : list) scores.push_back(std::int64_t{entry.Weight} + Draw(generator, total) + 1);

    List<int> indices(list.size());
    std::iota(indices.begin(), indices.end(), 0);
    // Scores are fixed before sorting; drawing inside the comparison would give the sort
    // contradictory answers.
    std::ranges::sort(indices, [&scores](int a, int b) { return scores[a] > scores[b]; });
    // Cuts the ranking down to the best `count` indices, all different. `count` must lie between 0
    // and the length of the list.
    indices.resize(count);
    return indices;
}

int AdRandomCtr::GetRandomSeed() {
    const std::string bytes = Crypto::RandomBytes(sizeof(std::uint32_t));
    std::uint32_t seed = 0;
    // Walks backwards so that the first byte ends up lowest: bytes 1, 2, 3, 4 give 0x04030201. The
    // cast to unsigned char stops a byte of 0x80 or more from being sign-extended over the bits
    // already collected.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) seed = seed << 8 | static_cast<unsigned char>(*byte);
    // The result may be negative, which does no harm as a seed because the generator converts it
    // back to unsigned.
    return static_cast<int>(seed);
}

}  // namespace Quenby
