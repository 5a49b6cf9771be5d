/*
 * Holds one phone connection per world and answers with the defaults when no owner is alive.
 */
#include "game/flow/PhoneLink.h"

#include "engine/scene/World.h"

namespace Quenby {
namespace {

struct Connection {
    Ref<Tracked> owner;
    PhoneLink* phone = nullptr;
    PhoneLink absent;
};

}  // namespace

PhoneLink& PhoneLink::Get() {
    Connection& connection = PerWorld<Connection>();
    // `phone` is a raw pointer, so the owner is tested before it is followed.
    return connection.owner ? *connection.phone : connection.absent;
}

void PhoneLink::Connect(Tracked& owner, PhoneLink& phone) {
    Connection& connection = PerWorld<Connection>();
    connection.owner = owner;
    connection.phone = &phone;
}

HintHooks& HintHooks::Get() { return PerWorld<HintHooks>(); }

}  // namespace Quenby
