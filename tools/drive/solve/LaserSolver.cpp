#include <set>

#include "drive/solve/Moves.h"
#include "drive/solve/Solver.h"
#include "puzzles/minigames/LaserGame.h"

namespace Quenby {
namespace {

bool IsSamePlace(Vec2 a, Vec2 b) { return glm::distance(a, b) < 1; }

/// Works out where the mirrors should stand, without moving any.
class MirrorPlan {
public:
    explicit MirrorPlan(LaserGame& game) : m_Course(game.Course()) {
        for (const Ref<Object>& object : game.GetObject().Subtree(false)) {
            if (object->Get<LaserBox>()) mirrors.push_back(object);
            if (Laser::IsCell(*object)) cells.push_back(object);
        }
        m_Choice.assign(mirrors.size(), kNowhere);
        if (!SteerBeam()) Fail("no places of the mirrors of {} bring the beam to the ruby", game.Label());
    }

    Vec2 PlaceOf(int mirror) const { return Place(mirror, m_Choice[mirror]); }

    Objects mirrors, cells;

private:
    // A choice is a cell's position in the list, or one of these.
    static constexpr int kNowhere = -2, kWhereItIs = -1;

    Vec2 Place(int mirror, int choice) const { return (choice >= 0 ? cells[choice] : mirrors[mirror])->Position(); }

    bool IsTaken(Vec2 place) const {
        for (int mirror = 0; mirror < mirrors.Count(); ++mirror) {
            if (m_Choice[mirror] != kNowhere && IsSamePlace(PlaceOf(mirror), place)) return true;
        }
        return false;
    }

    /// To meet a mirror that has moved is to meet it, where it is, with a ray that has moved the other way.
    List<RayHit> Cast(Vec2 origin, Vec2 direction) const {
        List<RayHit> hits = Physics::RaycastAll(origin, direction);
        const auto isOn = [](const RayHit& hit, const Ref<Object>& mirror) {
            return hit.collider->GetObject().IsWithin(*mirror);
        };
        for (int mirror = 0; mirror < mirrors.Count(); ++mirror) {
            std::erase_if(hits, [&](const RayHit& hit) { return isOn(hit, mirrors[mirror]); });
            if (m_Choice[mirror] == kNowhere) continue;
            const Vec2 shift = PlaceOf(mirror) - mirrors[mirror]->Position();
            for (RayHit hit : Physics::RaycastAll(origin - shift, direction)) {
                hit.point += shift;
                if (isOn(hit, mirrors[mirror])) hits.push_back(hit);
            }
        }
        std::ranges::sort(hits, {}, &RayHit::distance);
        return hits;
    }

    Laser::Beam Beam() const {
        return Laser::Trace(m_Course, [this](Vec2 origin, Vec2 direction) { return Cast(origin, direction); });
    }

    static bool PassesNear(const Laser::Beam& beam, Vec2 place, float reach) {
        return std::ranges::any_of(beam.segments, [&](const Laser::Segment& segment) {
            const Vec2 way = Normalized(segment.direction);
            const float length = segment.end ? glm::distance(segment.start, *segment.end) : Physics::kUnlimited;
            const float along = glm::clamp(glm::dot(place - segment.start, way), 0.f, length);
            return glm::distance(segment.start + way * along, place) < reach;
        });
    }

    /// Adds one mirror after another: in the beam's way until it reaches the ruby, and the rest wherever it still does.
    bool SteerBeam() {
        if (!m_Tried.insert(m_Choice).second) return false;
        const Laser::Beam beam = Beam();
        if (!m_Choice.Contains(kNowhere)) return beam.reachesRuby;
        for (int mirror = 0; mirror < mirrors.Count(); ++mirror) {
            if (m_Choice[mirror] != kNowhere) continue;
            const float reach = glm::length(mirrors[mirror]->Size()) / 2;
            for (int choice = kWhereItIs; choice < cells.Count(); ++choice) {
                const Vec2 place = Place(mirror, choice);
                if (IsTaken(place) || (!beam.reachesRuby && !PassesNear(beam, place, reach))) continue;
                m_Choice[mirror] = choice;
                if (SteerBeam()) return true;
                m_Choice[mirror] = kNowhere;
            }
        }
        return false;
    }

    Laser::Course m_Course;
    List<int> m_Choice;
    std::set<List<int>> m_Tried;
};

void Carry(Player& player, LaserGame& game, Object& mirror, Vec2 place) {
    DragPointerTo(player, game, mirror, mirror.Parent()->ScreenToLocal(WorldToScreen(place)));
}

void PlaceMirrors(Player& player, LaserGame& game, const MirrorPlan& plan) {
    List<Vec2> targets;
    for (int mirror = 0; mirror < plan.mirrors.Count(); ++mirror) targets.push_back(plan.PlaceOf(mirror));
    const auto isSpare = [&](const Ref<Object>& cell) {
        const auto isHere = [&](Vec2 place) { return IsSamePlace(place, cell->Position()); };
        return std::ranges::none_of(targets, isHere) &&
               std::ranges::none_of(plan.mirrors, isHere, [](const auto& mirror) { return mirror->Position(); });
    };
    const auto clear = [&](Vec2 place, int keeper) {
        // From the top of a pile down.
        for (int other = plan.mirrors.Count() - 1; other >= 0; --other) {
            if (other == keeper || !IsSamePlace(plan.mirrors[other]->Position(), place)) continue;
            const auto spare = std::ranges::find_if(plan.cells, isSpare);
            if (spare == plan.cells.end()) Fail("{} has no cell to spare", game.Label());
            Carry(player, game, *plan.mirrors[other], (*spare)->Position());
        }
    };
    // The topmost first, so that none is covered when its turn comes.
    for (int mirror = plan.mirrors.Count() - 1; mirror >= 0; --mirror) {
        Object& picture = *plan.mirrors[mirror];
        if (IsSamePlace(picture.Position(), targets[mirror])) continue;
        if (!Player::CanTap(picture)) clear(picture.Position(), mirror);
        clear(targets[mirror], mirror);
        Carry(player, game, picture, targets[mirror]);
    }
}

// No ray finds the barrier while it is lifted. A plan that overlooked it raises it, and the next one does better.
void SolveLaser(Player& player, LaserGame& game) {
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        player.Wait(1);  // the beam comes on, and the points stop swelling
        if (!game.AcceptsInput()) return;
        PlaceMirrors(player, game, MirrorPlan(game));
    }
}

}  // namespace

void AddLaserSolver() { Solvers::Add(SolveLaser); }

}  // namespace Quenby
