/*
 * Replaces "$name" and "$(arithmetic)" in texts and nodes with values from a chain of scopes. Fill
 * and FillText find the dollar; the Evaluator then shortens the caller's own view of the text, so
 * the caller goes on right behind what was read. Names are looked up from the innermost scope
 * outwards, and each hit marks the parameter as used, which RefuseUnused relies on.
 */
#include "pack/Parameters.h"

#include <algorithm>
#include <cmath>

namespace Quenby::Pack {
namespace {

// The cast is needed because std::isalpha is undefined for negative values, which a plain char can
// have.
bool StartsName(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool ContinuesName(char c) { return StartsName(c) || std::isdigit(static_cast<unsigned char>(c)); }

std::string_view NameAtStart(std::string_view text) {
    if (text.empty() || !StartsName(text[0])) return {};
    return {text.begin(), std::ranges::find_if_not(text, ContinuesName)};
}

/// Reads what follows a "$" off the front of a text: a name, or arithmetic in brackets.
class Evaluator {
public:
    Evaluator(std::string_view& rest, const Scope& scope, const Place& place)
        : m_Rest(rest), m_Scope(scope), m_Place(place) {}

    Node Read() {
        // StartsParameter has made sure that a character follows the dollar, so this substr stays
        // in range.
        const std::string_view enclosed = NameAtStart(m_Rest.substr(1));
        if (!m_Rest.starts_with('(')) return m_Scope.Lookup(TakeName(), m_Place);
        // A lone name in brackets gives the node itself, whatever it holds, and not a number. The
        // brackets also part it from letters that follow, as in "$(size)px".
        if (!enclosed.empty() && m_Rest.substr(1 + enclosed.size()).starts_with(')')) {
            m_Rest.remove_prefix(enclosed.size() + 2);
            return m_Scope.Lookup(enclosed, m_Place);
        }
        // Factor and not Sum, so that reading ends at the closing bracket: "$(2+3)*4" becomes
        // "5*4".
        const Number result = Factor();
        // Adding zero turns a negative zero into a plain one.
        return Node::Scalar(fmt::format("{:.9g}", result.value + 0.0), m_Place);
    }

private:
    struct Number {
        double value;
        // Tells how the operands were written, not what their value is: 6 is whole and 6.0 is not.
        // Division depends on it: 7/2 gives 3, -7/2 gives -4 and 7.0/2 gives 3.5.
        bool isWhole;
    };

    std::string_view TakeName() {
        const std::string_view name = NameAtStart(m_Rest);
        m_Rest.remove_prefix(name.size());
        return name;
    }

    /// Takes the next character if it is one of these, and returns it; else 0.
    char Take(std::string_view characters) {
        while (m_Rest.starts_with(' ')) m_Rest.remove_prefix(1);
        // The blanks before are gone even if nothing is taken. Nothing peeks past the last
        // bracket, so the blank in "$(1+1) apples" survives.
        if (m_Rest.empty() || characters.find(m_Rest[0]) == std::string_view::npos) return 0;
        return std::exchange(m_Rest, m_Rest.substr(1))[0];
    }

    // Precedence comes from the nesting: a sum is made of products, a product of factors. The
    // loops work from left to right, so 10-4-3 is 3.
    Number Sum() {
        Number sum = Product();
        while (const char sign = Take("+-")) {
            const Number term = Product();
            sum = {sign == '+' ? sum.value + term.value : sum.value - term.value, sum.isWhole && term.isWhole};
        }
        return sum;
    }

    Number Product() {
        Number left = Factor();
        while (const char sign = Take("*/%")) {
            const Number right = Factor();
            left.isWhole = left.isWhole && right.isWhole;
            if (sign == '*') {
                left.value *= right.value;
                continue;
            }
            if (right.value == 0) Refuse(m_Place, "a division by zero");
            const double quotient = left.value / right.value;
            // Rounding down gives the remainder the sign of the divisor: for -1 % 4 the quotient
            // -0.25 becomes -1, and the result is 3.
            if (sign == '%') left.value -= std::floor(quotient) * right.value;
            if (sign == '/') left.value = left.isWhole ? std::floor(quotient) : quotient;
        }
        return left;
    }

    Number Factor() {
        if (Take("-")) {
            const Number inner = Factor();
            return {-inner.value, inner.isWhole};
        }
        if (Take("(")) {
            const Number inner = Sum();
            if (!Take(")")) Refuse(m_Place, "a \")\" is missing before \"{}\"", m_Rest);
            return inner;
        }
        // Inside brackets the dollar before a name may be left out.
        Take("$");
        Node operand;
        if (const std::string_view name = TakeName(); !name.empty()) {
            operand = m_Scope.Lookup(name, m_Place);
        } else {
            operand = Node::Scalar(std::string(m_Rest.substr(0, m_Rest.find_first_not_of("0123456789."))), m_Place);
            m_Rest.remove_prefix(operand.text.size());
        }
        return {operand.AsNumber(), operand.text.find('.') == std::string::npos};
    }

    std::string_view& m_Rest;
    const Scope& m_Scope;
    const Place& m_Place;
};

// Any other dollar is plain text, so "$5" or one at the end stays as it is.
bool StartsParameter(std::string_view text) {
    return text.size() > 1 && text[0] == '$' && (text[1] == '(' || StartsName(text[1]));
}

}  // namespace

void Scope::Define(std::string name, Node value, bool mustBeUsed) {
    value.key = std::move(name);
    // Nothing is replaced: of two parameters with one name in a scope, FindOwn returns the first.
    m_Parameters.push_back({std::move(value), mustBeUsed});
}

void Scope::DefineDefault(const Node& entry) {
    // Goes up to and including the scope that carries the object's name, and no further. A
    // parameter of an outer object therefore does not keep the default from being set.
    for (const Scope* scope = this; scope; scope = scope->m_ObjectName ? nullptr : scope->m_Outer) {
        if (scope->FindOwn(entry.key)) return;
    }
    Define(entry.key, Fill(entry));
}

// Only meaningful once everything has been filled, since it is the lookups that clear the mark.
void Scope::RefuseUnused() const {
    for (const auto& [value, isUnused] : m_Parameters) {
        if (isUnused) Refuse(value.place, "nothing uses the parameter \"{}\"", value.key);
    }
}

const Node* Scope::FindOwn(std::string_view name) const {
    for (const Parameter& parameter : m_Parameters) {
        if (parameter.value.key != name) continue;
        // Changes the scope in a const method, so two threads must not look names up in one scope
        // at the same time.
        parameter.isUnused = false;
        return &parameter.value;
    }
    return nullptr;
}

Node Scope::Lookup(std::string_view name, const Place& place) const {
    for (const Scope* scope = this; scope; scope = scope->m_Outer) {
        if (const Node* value = scope->FindOwn(name)) return *value;
    }
    Words known;
    for (const Scope* scope = this; scope; scope = scope->m_Outer) {
        // Reached when no scope defines the name, so a parameter called "name" wins over the
        // object's own name.
        if (name == "name" && scope->m_ObjectName) return Node::Scalar(*scope->m_ObjectName, place);
        for (const Parameter& parameter : scope->m_Parameters) known.push_back(parameter.value.key);
    }
    Refuse(place, "the parameter \"{}\" has no value{}", name, Suggestion(name, known));
}

std::string Scope::FillText(const std::string& text, const Place& place) const {
    if (text.find('$') == std::string::npos) return text;
    std::string filled;
    for (std::string_view rest = text; !rest.empty();) {
        if (StartsParameter(rest)) {
            rest.remove_prefix(1);
            filled += Evaluator(rest, *this, place).Read().AsText();
        } else {
            // "$$" puts one dollar out and skips both, so "$$x" becomes "$x". Values that were put
            // in are not scanned again.
            filled += rest[0];
            rest.remove_prefix(rest.starts_with("$$") ? 2 : 1);
        }
    }
    return filled;
}

Node Scope::Fill(const Node& node) const {
    if (StartsParameter(node.text)) {
        std::string_view rest = std::string_view(node.text).substr(1);
        Node whole = Evaluator(rest, *this, node.place).Read();
        whole.key = node.key;
        // If the parameter was the entire text, its node is returned with all its items, under the
        // key of the node it replaces. With text left over, as in "$a and $b", the result is
        // dropped and the text is filled from its start.
        if (rest.empty()) return whole;
    }
    Node filled{node.kind, node.place, node.key, FillText(node.text, node.place), node.quoted};
    for (const Node& item : node.items) {
        filled.items.push_back(Fill(item));
        // Fill leaves the key of the node it is given alone, so the keys of items are filled here.
        filled.items.back().key = FillText(item.key, item.place);
    }
    return filled;
}

}  // namespace Quenby::Pack
