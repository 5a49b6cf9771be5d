#include "engine/physics/Shapes.h"

#include <box2d/box2d.h>

namespace Quenby {
namespace {

/// The solver is tuned for things between a tenth of a metre and ten metres.
constexpr float kUnitsPerMetre = 100;

/// Whether the solver can take it as one solid: convex, of few corners, and not all but flat.
bool IsSimpleSolid(const List<Vec2>& points) {
    const int count = points.Count();
    if (count < 3 || count > b2_maxPolygonVertices) return false;
    int leftTurns = 0;
    for (int i = 0; i < count; ++i) {
        const Vec2 in = points[(i + 1) % count] - points[i];
        const Vec2 out = points[(i + 2) % count] - points[(i + 1) % count];
        const float turn = in.x * out.y - in.y * out.x;
        if (glm::length(in) < 1 || std::abs(turn) < 1) return false;
        leftTurns += turn > 0;
    }
    return leftTurns == 0 || leftTurns == count;
}

}  // namespace

b2Vec2 ToSolver(Vec2 units) { return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre}; }

Vec2 FromSolver(const b2Vec2& metres) { return Vec2(metres.x, metres.y) * kUnitsPerMetre; }

std::vector<std::unique_ptr<b2Shape>> MakeShapes(const ColliderForm& form) {
    std::vector<std::unique_ptr<b2Shape>> shapes;
    std::vector<b2Vec2> points;
    for (const Vec2 point : form.points) points.push_back(ToSolver(point));

    if (form.kind == ColliderForm::Kind::Circle) {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_p = points.at(0);
        circle->m_radius = form.radius / kUnitsPerMetre;
        if (form.radius > 0) shapes.push_back(std::move(circle));
    } else if (form.kind == ColliderForm::Kind::Polygon && IsSimpleSolid(form.points)) {
        auto polygon = std::make_unique<b2PolygonShape>();
        polygon->Set(points.data(), form.points.Count());
        shapes.push_back(std::move(polygon));
    } else {
        if (form.kind == ColliderForm::Kind::Polygon && !points.empty()) points.push_back(points.front());
        // Single edges rather than the solver's chain, which is solid from one side only.
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (b2Distance(points[i - 1], points[i]) < b2_linearSlop) continue;
            auto edge = std::make_unique<b2EdgeShape>();
            edge->SetTwoSided(points[i - 1], points[i]);
            shapes.push_back(std::move(edge));
        }
    }
    return shapes;
}

}  // namespace Quenby
