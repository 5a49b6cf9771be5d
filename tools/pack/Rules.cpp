#include "pack/Rules.h"

#include <algorithm>
#include <map>

#include "pack/Schema.h"

namespace Quenby::Pack {
namespace {

constexpr std::string_view kCloseUpParent = "Pop";

/// "M4_1" for a room such as "M4_1_Gate"; empty for any other name.
std::string RoomNumberOf(const std::string& name) {
    const Words parts = Split(name, '_');
    const bool isRoom = parts.size() > 2 && name[0] == 'M' && ParseNumber(parts[0].substr(1)) && ParseNumber(parts[1]);
    return isRoom ? parts[0] + "_" + parts[1] : "";
}

/// A room is looked up by a part of its name, and the first that has the part is taken.
void CheckRoomOrder(const Draft& parent) {
    std::vector<const Draft*> rooms;
    for (const auto& child : parent.children) {
        const std::string number = RoomNumberOf(child->name);
        if (number.empty() || !FindClass(child->name)) continue;
        for (const Draft* earlier : rooms) {
            if (!earlier->name.starts_with(number) || RoomNumberOf(earlier->name) == number) continue;
            Refuse(child->place, "{} must stand before {}, which \"{}\" also finds", child->name, earlier->name,
                   number);
        }
        rooms.push_back(child.get());
    }
}

}  // namespace

void CheckFieldRules(const DraftComponent& component, const Value& fields) {
    const Place& place = component.fields.place;
    const auto listOf = [&](const std::string& name) {
        const Value& list = fields[FieldOf(*component.info, name, place).name];
        return list.IsArray() ? list.AsArray() : Value::Array();
    };

    for (const Node& rule : Schema("rules").Entries()) {
        if (!IsKindOf(*component.info, rule.key)) continue;
        if (const Node* lengths = rule.Find("length")) {
            for (const Node& length : lengths->Entries()) {
                if (std::ssize(listOf(length.key)) == length.AsInteger()) continue;
                Refuse(place, "{} of {} needs {} entries", length.key, rule.key, length.text);
            }
        }
        if (const Node* names = rule.Find("sameLength")) {
            for (const Node& name : names->items) {
                if (listOf(name.text).size() == listOf(names->items[0].text).size()) continue;
                Refuse(place, "{} and {} must be equally long", names->items[0].text, name.text);
            }
        }
        if (const Node* pair = rule.Find("disjoint")) {
            const Value::Array first = listOf(pair->items[0].text), second = listOf(pair->items[1].text);
            if (const auto both = std::ranges::find_first_of(first, second); both != first.end()) {
                Refuse(place, "\"{}\" is in both {} and {}", both->AsString(), pair->items[0].text,
                       pair->items[1].text);
            }
        }
    }
}

void CheckTreeRules(Draft& root, Report& report) {
    std::map<std::string, const Draft*> closeUps;
    for (const Draft* draft : root.Subtree()) {
        report.Guard(draft->place, [&] {
            CheckRoomOrder(*draft);
            const ClassInfo* closeUp = FindClass(Schema("closeUpClass").text);
            if (!draft->parent || draft->parent->name != kCloseUpParent || !closeUp || !draft->Has(*closeUp)) return;
            if (const auto [other, isNew] = closeUps.emplace(draft->name, draft); !isNew) {
                Refuse(draft->place, "the close-up {} has the same name", other->second->Path());
            }
        });
    }
}

}  // namespace Quenby::Pack
