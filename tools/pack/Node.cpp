/*
 * Parses YAML into a tree of nodes and reads, searches and merges that tree. TreeBuilder receives
 * yaml-cpp's events and keeps a stack of the lists and maps still open; a finished node goes into
 * the one on top, or becomes the root. Scalars stay text until a reader such as AsNumber or
 * ToValue interprets them, so the same text can serve as a name or a number. A reader that meets
 * the wrong shape refuses through RefuseShape, which names the key and the place.
 */
#include "pack/Node.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace Quenby::Pack {
namespace {

/// Beyond this, a double no longer holds every whole number.
constexpr double kLargestInteger = 9e15;

// Infinity fails the limit and NaN the comparison, so what passes fits a 64-bit integer.
bool IsWhole(double number) { return number == std::floor(number) && std::abs(number) < kLargestInteger; }

/// Builds nodes from the parser's events.
class TreeBuilder : public YAML::EventHandler {
public:
    explicit TreeBuilder(const Place& start) : m_Start(start), m_Root{.place = start} {}

    Node TakeRoot() { return std::move(m_Root); }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add({.place = At(mark)}, anchor); }
    // An alias adds a copy of the anchored node, so changing one later leaves the other alone.
    // Anchor 0 means none.
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(m_Anchors.at(anchor), 0); }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        Node node = Node::Scalar(value, At(mark));
        // yaml-cpp gives the tag "!" to a scalar that is not plain and "?" to a plain one. ToValue
        // needs the difference to keep a quoted "12" a text.
        node.quoted = tag == "!";
        if (tag == "!remove") {
            node.kind = Node::Kind::Removal;
        } else if (tag != "!" && tag != "?") {
            Refuse(node.place, "the only tag is !remove; quote a text that starts with \"!\"");
        }
        Add(std::move(node), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        m_Open.push_back({Node::List(At(mark)), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        m_Open.push_back({Node::Map(At(mark)), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Place At(const YAML::Mark& mark) const { return m_Start.AtLine(m_Start.line + std::max(mark.line, 0)); }

private:
    // A list or map whose end has not been reached.
    struct Open {
        Node node;
        YAML::anchor_t anchor;
        // In a map, the key that waits for its value; unused in a list.
        std::optional<Node> key;
    };

    // The node leaves the stack first, so that Add puts it into its parent rather than into
    // itself. Its anchor is noted only now, when its content is complete.
    void Close() {
        Open closed = std::move(m_Open.back());
        m_Open.pop_back();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(Node node, YAML::anchor_t anchor) {
        // Saved before the key and place of a map entry are written into the node, so an alias
        // elsewhere does not carry them along.
        if (anchor) m_Anchors[anchor] = node;
        if (m_Open.empty()) {
            m_Root = std::move(node);
            return;
        }
        Open& open = m_Open.back();
        if (open.node.IsList()) {
            open.node.items.push_back(std::move(node));
        } else if (!open.key) {
            // An unquoted text that starts with "{" or "[" arrives as a map or a list, hence the
            // hint about a quote.
            if (!node.IsScalar()) Refuse(node.place, "a key must be a text; is a quote missing?");
            if (const Node* first = open.node.Find(node.text)) {
                Refuse(node.place, "the key \"{}\" is already on line {}", node.text, first->place.line);
            }
            open.key = std::move(node);
        } else {
            // The value takes its key's place, so a message points at the line of the key even
            // when the value starts further down or comes from an alias.
            node.place = open.key->place;
            node.key = open.key->text;
            open.node.items.push_back(std::move(node));
            open.key.reset();
        }
    }

    Place m_Start;
    Node m_Root;
    std::vector<Open> m_Open;
    std::map<YAML::anchor_t, Node> m_Anchors;
};

}  // namespace

// Reads one document; an empty text leaves the root null. The builder stands outside the try block
// because the handler needs it to turn the parser's mark into a place.
Node ParseYaml(const std::string& text, const Place& start) {
    TreeBuilder builder(start);
    try {
        std::istringstream stream(text);
        YAML::Parser parser(stream);
        parser.HandleNextDocument(builder);
        if (parser) Refuse(start, "there is more after the end of the YAML document; check the indentation");
    } catch (const YAML::Exception& error) {
        Refuse(builder.At(error.mark), "not YAML: {}; does a text here need quotes?", error.msg);
    }
    return builder.TakeRoot();
}

Node Node::Scalar(std::string text, const Place& place) {
    return {.kind = Kind::Scalar, .place = place, .text = std::move(text)};
}

// Stored as text, as if written in YAML, so the usual readers work on them. The format \"{}\"
// gives the shortest text that reads back as the same double.
Node Node::Numbers(std::initializer_list<double> numbers, const Place& place) {
    Node list = List(place);
    for (const double number : numbers) list.items.push_back(Scalar(fmt::format("{}", number), place));
    return list;
}

// For the key "size" and the text "big" it says: size: a number is wanted, not "big". A null or a
// removal counts as "nothing".
void Node::RefuseShape(std::string_view wanted) const {
    std::string found = "nothing";
    if (IsScalar()) found = fmt::format("\"{}\"", text);
    if (IsList()) found = fmt::format("a list of {}", items.size());
    if (IsMap()) found = "a map";
    Refuse(place, "{}{}{} is wanted, not {}", key, key.empty() ? "" : ": ", wanted, found);
}

const std::string& Node::AsText() const {
    if (!IsScalar() && !IsNull()) RefuseShape("a text");
    return text;
}

// Goes by the text alone, so a quoted "true" counts too, unlike in ToValue.
bool Node::AsBool() const {
    if (text != "true" && text != "false") RefuseShape("true or false");
    return text == "true";
}

double Node::AsNumber() const {
    const auto number = ParseNumber(text);
    if (!number) RefuseShape("a number");
    return *number;
}

// Refuses 2.5 rather than rounding it.
std::int64_t Node::AsInteger() const {
    const auto number = ParseNumber(text);
    if (!number || !IsWhole(*number)) RefuseShape("a whole number");
    return static_cast<std::int64_t>(*number);
}

std::vector<double> Node::AsNumbers(std::size_t fewest, std::size_t most) const {
    if (!IsList() || items.size() < fewest || items.size() > most) {
        RefuseShape(fewest == most ? fmt::format("a list of {} numbers", most)
                                   : fmt::format("a list of {} to {} numbers", fewest, most));
    }
    std::vector<double> numbers;
    for (const Node& item : items) numbers.push_back(item.AsNumber());
    return numbers;
}

// The span points into this node, or at the node itself for a single value, a map included; it
// must not outlive the node.
std::span<const Node> Node::AsList() const { return IsList() || IsNull() ? std::span(items) : std::span(this, 1); }

std::vector<Node> Node::SpeltOut() const {
    std::vector<Node> all;
    for (const Node& item : AsList()) {
        // Each spelling becomes a copy of the item with only the text replaced, so place, key and
        // quoting stay with it.
        for (Spelling& spelling : SpellOut(item.text)) all.emplace_back(item).text = std::move(spelling.text);
    }
    return all;
}

const std::vector<Node>& Node::Entries() const {
    if (!IsMap() && !IsNull()) RefuseShape("a map");
    return items;
}

Value Node::ToValue() const {
    if (IsList()) {
        Value::Array elements;
        for (const Node& item : items) elements.push_back(item.ToValue());
        return elements;
    }
    if (IsMap()) {
        Value::Members members;
        for (const Node& entry : items) members.emplace_back(entry.key, entry.ToValue());
        return members;
    }
    // A null and a removal both become an empty value.
    if (!IsScalar()) return {};
    // Must come before the tests below, or a quoted "true" or "12" would lose its type as text.
    if (quoted) return text;
    if (text == "true" || text == "false") return AsBool();
    const auto number = ParseNumber(text);
    if (!number) return text;
    // 3 becomes an integer and 2.5 a double; whole numbers from 9e15 up stay doubles as well.
    return IsWhole(*number) ? Value(AsInteger()) : Value(*number);
}

// The pointer leads into `items` and holds only until entries are added or erased.
const Node* Node::Find(std::string_view name) const {
    if (!IsMap()) return nullptr;
    const auto found = std::ranges::find(items, name, &Node::key);
    return found == items.end() ? nullptr : &*found;
}

const Node& Node::Require(std::string_view name) const {
    const Node* entry = Find(name);
    if (!entry) Refuse(place, "{} needs \"{}\"", key.empty() ? "this" : key, name);
    return *entry;
}

// Null passes, as it has no entries; a list or a text is refused by Entries.
void Node::AllowOnly(const Words& names) const {
    for (const Node& entry : Entries()) {
        if (std::ranges::count(names, entry.key) > 0) continue;
        Refuse(entry.place, "\"{}\" is not one of {}{}", entry.key, Joined(names, ", "), Suggestion(entry.key, names));
    }
}

// A replaced entry keeps its position among the others, while a new one goes last.
void Node::Set(std::string name, Node value) {
    value.key = std::move(name);
    const auto old = std::ranges::find(items, value.key, &Node::key);
    if (old == items.end()) {
        items.push_back(std::move(value));
    } else {
        *old = std::move(value);
    }
}

void Node::Erase(std::string_view name) {
    std::erase_if(items, [name](const Node& entry) { return entry.key == name; });
}

// Laying b: {c: !remove, e: 4} over {a: 1, b: {c: 2, d: 3}} gives {a: 1, b: {d: 3, e: 4}}. Lists
// do not merge; the new one replaces the old.
void Node::Overlay(Node entry) {
    // A copy, because the entry is moved from below while its name is still needed.
    const std::string name = entry.key;
    const auto old = std::ranges::find(items, name, &Node::key);
    if (entry.IsRemoval()) {
        // Removing a name that is not there does nothing.
        Erase(name);
    } else if (old != items.end() && old->IsMap() && entry.IsMap()) {
        for (Node& inner : entry.items) old->Overlay(std::move(inner));
    } else {
        Set(name, std::move(entry));
    }
}

}  // namespace Quenby::Pack
