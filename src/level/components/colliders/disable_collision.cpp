/*
 * Collects the colliders of the linked bodies a step after the start and tells the physics engine
 * to ignore contacts between them.
 */
#include "level/components/colliders/disable_collision.h"

#include "platform/physics2d/collider_2d.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(DisableCollision, _connections);

void DisableCollision::Data::Start(const InitArgs&) {
    OnNextStep([this] { IgnoreAllPairs(); });
}

void DisableCollision::Data::IgnoreAllPairs() {
    constexpr int kMostCollidersOfABody = 32;
    std::vector<Ref<Collider2D>> earlier;
    for (const Value& answer : Ask(kBodies)) {
        // Answers that hold no 2D body are skipped.
        const auto* body = answer.TryObject<Rigidbody2D>();
        if (!body) continue;
        std::array<Ref<Collider2D>, kMostCollidersOfABody> attached;
        for (const Ref<Collider2D>& collider : std::span(attached).first(body->GetAttachedColliders(attached))) {
            // Pairing each collider with the earlier ones covers every pair once: a, b, c give
            // a-b, then a-c and b-c. Colliders of the same body are paired too.
            for (const Ref<Collider2D>& other : earlier) Physics2D::IgnoreCollision(*other, *collider);
            earlier.push_back(collider);
        }
    }
}

}  // namespace Varkel
