#pragma once

#include <optional>
#include <string>

#include "core/lib/Singleton.h"

namespace Quenby {

/// What a gift code gives.
struct GiftInfo {
    int code = 0;
    /// The gold, in decimal.
    std::string value;
    std::string propType = "golds";

    /// The amount table's id for this much gold; -1 for another kind of gift or an amount that no row has.
    int ProductId() const;
};

/// The table of gift amounts by id: the setting "giftCode.amounts", rows of {"ID", "BuyNum"}.
class GiftAmounts {
public:
    /// The gold of the last row with that id; -1, with a warning, when none has it.
    static int BuyNum(int id);
    /// The first row's id for that much gold; -1 when none has it.
    static int IdOf(int amount);
};

/// Trades a gift code for its gift at the maker's gift endpoint (the setting "giftCode.url").
class GiftExchangeService : public Core::MonoSingleton<GiftExchangeService> {
public:
    static constexpr Core::MonoSingletonAttribute kCreation{"Q_SDK/GiftExchangeService"};
    static void Describe(Class<GiftExchangeService, Component>& c) {}

    using GiftCall = Callback<const std::optional<GiftInfo>&>;

    /// `giftCall` gets the gift, or nothing: for an empty code at once, else once the endpoint has answered.
    void GiftExchange(const std::string& giftCode, GiftCall giftCall);
    void QuenbyGiftExchange(const std::string& giftCode, GiftCall giftCall);

    /// The gift in an answer's body (Base64 of a JSON object); nothing when it gives none. An amount id that the
    /// table does not know gives none as well.
    static std::optional<GiftInfo> Read(const std::string& body);
};

}  // namespace Quenby
