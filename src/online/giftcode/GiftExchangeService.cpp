/*
 * Trades a gift code for gold by asking a web address and translating the reply through the amount
 * table in the settings. A code goes through GiftExchange into the request, and the reply's body
 * through Read, which turns an amount id into gold. GiftInfo::ProductId goes the other way, from
 * gold back to a table id. The table is read from the settings at each lookup, so no copy of it is
 * kept here.
 */
#include "online/giftcode/GiftExchangeService.h"

#include "core/lib/HttpClient.h"
#include "core/lib/Log.h"
#include "core/lib/Tools.h"
#include "engine/io/Json.h"
#include "host/Settings.h"
#include "sdk/bridge/AndroidJavaClassMgr.h"

namespace Quenby {
namespace {

using Core::HttpClient;
using Core::HttpRet;

/// A member read as a whole number, whether the JSON has it as a number or as text; 0 when it is neither.
int WholeNumber(const Value& member) {
    if (member.IsInteger()) return member.AsInt();
    // The cast drops the fraction, so 7.9 gives 7.
    if (member.IsNumber()) return static_cast<int>(member.AsDouble());
    if (member.IsString()) return Q_SDK::Tools::Str2Int(member.AsString());
    return 0;
}

// A setting that is not an array gives no visits, so both lookups then end at -1.
template <class Visit>
void ForEachRow(Visit visit) {
    const Value& rows = Settings::Get("giftCode.amounts");
    if (!rows.IsArray()) return;
    for (const Value& row : rows.AsArray()) {
        if (row.IsObject()) visit(WholeNumber(row["ID"]), WholeNumber(row["BuyNum"]));
    }
}

}  // namespace

int GiftAmounts::BuyNum(int id) {
    int found = -1;
    ForEachRow([&](int rowId, int amount) {
        // Later rows overwrite earlier ones: with rows (ID 1, BuyNum 100) and (ID 1, BuyNum 300),
        // BuyNum(1) is 300, while IdOf(100) still finds 1.
        if (rowId == id) found = amount;
    });
    if (found == -1) Log::w(fmt::format("===配置表中没有对应的商品ID:{}", id));
    return found;
}

int GiftAmounts::IdOf(int amount) {
    std::optional<int> found;
    ForEachRow([&](int rowId, int rowAmount) {
        if (!found && rowAmount == amount) found = rowId;
    });
    return found.value_or(-1);
}

int GiftInfo::ProductId() const {
    if (propType != "golds") return -1;
    return GiftAmounts::IdOf(Q_SDK::Tools::Str2Int(value));
}

void GiftExchangeService::GiftExchange(const std::string& giftCode, GiftCall giftCall) {
    QuenbyGiftExchange(giftCode, std::move(giftCall));
}

void GiftExchangeService::QuenbyGiftExchange(const std::string& giftCode, GiftCall giftCall) {
    // Answered before the dialog is shown, because it is the request's callback that hides the
    // dialog again.
    if (giftCode.empty()) return giftCall(std::nullopt);
    NativeLoadingDialog::ShowLoading({}, "Please Wait...");
    const std::string url =
        fmt::format("{}?gameid={}&exchange=yes", Settings::Text("giftCode.url"), UrlEncode(giftCode));
    HttpClient::Get(url, Callback<const HttpRet&>(this, [giftCall](const HttpRet& answer) {
                        NativeLoadingDialog::HideLoading();
                        if (!answer.isOk()) return giftCall(std::nullopt);
                        giftCall(Read(answer.text()));
                    }));
}

std::optional<GiftInfo> GiftExchangeService::Read(const std::string& body) {
    std::string text;
    try {
        text = Q_SDK::Tools::Base64Decode(body);
    } catch (const std::exception&) {
        Log::w("GiftExchange", "the answer is not Base64");
        return std::nullopt;
    }
    Value answer;
    try {
        answer = ParseJson(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (text.empty() || !answer.IsObject()) return std::nullopt;

    // A refusal may come as the text "-1" or as the number; a missing status or another value goes
    // on to the gift.
    if (const Value* status = answer.Find("status")) {
        const bool noGift =
            status->IsString() ? status->AsString() == "-1" : status->IsNumber() && WholeNumber(*status) == -1;
        if (noGift) return std::nullopt;
    }
    GiftInfo gift;
    if (const Value* kind = answer.Find("propType"); kind && kind->IsString()) gift.propType = kind->AsString();
    // This member is a table id, not an amount: with a row (ID 2, BuyNum 500), 2 gives the value
    // "500". Without the member the value stays empty and there is no gift.
    if (const Value* num = answer.Find("num")) {
        const int amount = GiftAmounts::BuyNum(WholeNumber(*num));
        // An id that the table lacks gives nothing, rather than a negative amount.
        if (amount < 0) return std::nullopt;
        gift.value = std::to_string(amount);
    }
    if (gift.value.empty()) return std::nullopt;
    return gift;
}

}  // namespace Quenby
