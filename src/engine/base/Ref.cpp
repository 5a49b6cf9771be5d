/*
 * Weak handles share one small Life record with their target: the object and each handle to it
 * count as holders, and the last to go deletes it. The target's destructor empties the record
 * first, so the handles that outlive it read as empty.
 */
#include "engine/base/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/Error.h"

namespace Quenby {

Tracked::~Tracked() {
    Expire();
    if (--m_Life->holders == 0) delete m_Life;
}

std::string Tracked::Label() const { return SimpleName(typeid(*this)); }

RefBase::RefBase(const Tracked* target) : m_Life(target ? target->m_Life : nullptr) {
    if (m_Life) ++m_Life->holders;
}

RefBase::RefBase(const RefBase& other) : m_Life(other.m_Life) {
    if (m_Life) ++m_Life->holders;
}

RefBase::~RefBase() {
    if (m_Life && --m_Life->holders == 0) delete m_Life;
}

Tracked* RefBase::Require(const std::type_info& type) const {
    if (Tracked* target = Target()) return target;
    Fail("Used a reference to {} that {}", SimpleName(type), m_Life ? "has been destroyed" : "is not set");
}

std::string SimpleName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Looking back from the first '<' leaves out scopes in template arguments: A::B<C::D> gives
    // B<C::D>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace Quenby
