/*
 * Checks content that has already been compiled, once per record and once per tree. Field rules
 * are data: each names a class and lists checks on paths, which ValuesAt resolves to flat lists of
 * values that CheckRule compares. Tree rules are code and walk all drafts, under a guard for each.
 */
#include "pack/Rules.h"

#include <algorithm>
#include <map>

#include "pack/Schema.h"

namespace Quenby::Pack {
namespace {

constexpr std::string_view kCloseUpParent = "Pop";

/// "M4_1" for a room such as "M4_1_Gate"; empty for any other name.
std::string RoomNumberOf(const std::string& name) {
    // "M4_1_Gate" splits into three parts and gives "M4_1". "M4_1" alone has only two and counts
    // as no room.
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
            // With M4_10_Hall before M4_1_Gate, a search for "M4_1" would stop at the hall, so the
            // gate is refused. The other order passes, since no later name is tested against an
            // earlier number. Rooms that share a number may stand in any order.
            if (!earlier->name.starts_with(number) || RoomNumberOf(earlier->name) == number) continue;
            Refuse(child->place, "{} must stand before {}, which \"{}\" also finds", child->name, earlier->name,
                   number);
        }
        rooms.push_back(child.get());
    }
}

/// The values at a path of fields such as "m_Items.m_Name", through any lists on the way.
Value::Array ValuesAt(const Value& fields, const std::string& path) {
    Value::Array values = {fields};
    for (const std::string& step : Split(path, '.')) {
        // The exchange empties `values` for the next step while the loop still owns the records of
        // the last one. For {"m_Items": [{"m_Name": "a"}, {"m_Name": "b"}]}, the path
        // "m_Items.m_Name" gives the list of items and then "a" and "b". Null members add nothing,
        // so they do not count towards a length.
        for (const Value& record : std::exchange(values, {})) {
            const Value& member = record[step];
            if (member.IsArray()) {
                values.insert(values.end(), member.AsArray().begin(), member.AsArray().end());
            } else if (!member.IsNull()) {
                values.push_back(member);
            }
        }
    }
    return values;
}

void CheckRule(const Node& rule, const Value& fields, const Place& place) {
    // The rule applies only if the path gives exactly one value and it is true. A missing flag, or
    // several values, skips it.
    if (const Node* flag = rule.Find("when"); flag && ValuesAt(fields, flag->text) != Value::Array{true}) return;

    for (const Node& check : rule.Entries()) {
        for (const Node& item : check.items) {
            const std::string& first = check.items[0].text;
            // In a map the key is the path and the value what is expected of it; in a list each
            // item is itself a path, compared with the first.
            const Value::Array values = ValuesAt(fields, check.IsMap() ? item.key : item.text);
            if (check.key == "length" && std::ssize(values) != item.AsInteger()) {
                Refuse(place, "{} needs {} entries", item.key, item.text);
            }
            // An empty list passes; only a "length" check can demand entries.
            if (check.key == "last" && !values.empty() && values.back().AsDouble() != item.AsNumber()) {
                Refuse(place, "{} must end with {}", item.key, item.text);
            }
            if (check.key == "sameLength" && values.size() != ValuesAt(fields, first).size()) {
                Refuse(place, "{} and {} must be equally long", first, item.text);
            }
            // The first path is left out here because any value in it would match itself.
            if (check.key == "disjoint" && item.text != first) {
                const auto both = std::ranges::find_first_of(values, ValuesAt(fields, first));
                if (both != values.end()) Refuse(place, "\"{}\" is both {} and {}", both->AsString(), first, item.text);
            }
        }
    }
}

}  // namespace

void CheckFieldRules(const ClassInfo& info, const Value& fields, const Place& place) {
    // Rules of a base class hold for its derived classes too, so several may apply to one record.
    for (const Node& rule : Schema("rules").Entries()) {
        if (IsKindOf(info, rule.key)) CheckRule(rule, fields, place);
    }
}

void CheckTreeRules(Draft& root, Report& report) {
    std::map<std::string, const Draft*> closeUps;
    for (const Draft* draft : root.Subtree()) {
        report.Guard(draft->place, [&] {
            CheckRoomOrder(*draft);
            const ClassInfo* closeUp = FindClass(Schema("closeUpClass").text);
            if (!draft->parent || draft->parent->name != kCloseUpParent || !closeUp || !draft->Has(*closeUp)) return;
            // The map spans the whole tree, so equal names clash even under different parents. The
            // first draft keeps the name and the later one is refused at its own place.
            if (const auto [other, isNew] = closeUps.emplace(draft->name, draft); !isNew) {
                Refuse(draft->place, "the close-up {} has the same name", other->second->Path());
            }
        });
    }
}

}  // namespace Quenby::Pack
