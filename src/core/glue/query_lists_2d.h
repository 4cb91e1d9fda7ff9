#pragma once

#include <array>
#include <span>

#include "core/containers/array.h"
#include "platform/physics2d/collision_2d.h"
#include "platform/reflect/type_info.h"
#include "platform/scene/engine.h"

namespace Varkel {

/// The results of a 2D query, which allocates nothing: all lists of one kind share a buffer, so a list can be read only
/// until the next query of its kind.
template <class List, class Element>
class QueryList2D {
public:
    /// Further results are not reported.
    static constexpr int kCapacity = 50;

    /// Wraps the first `count` results that the caller has just written into the buffer.
    explicit QueryList2D(int count) : _count(count), _requestId(NextRequest()) {}

    int Count() const { return _count; }

    Element operator[](int index) const {
        const Shared& shared = Engine::Get<Shared>();
        if (_requestId != shared.currentRequest) {
            throw InvalidOperationError("This instance of " + FullTypeName(typeid(List)) + " is invalidated.");
        }
        if (index >= _count) throw IndexOutOfRangeError("Specified index must be smaller than Count.");
        CheckIndex(index, kCapacity);
        return shared.results[index];
    }

    /// Invalidates every list of this kind.
    static unsigned NextRequest() { return ++Engine::Get<Shared>().currentRequest; }

protected:
    static std::span<Element> Results() { return Engine::Get<Shared>().results; }

private:
    struct Shared {
        std::array<Element, kCapacity> results;
        unsigned currentRequest = 0;
    };

    int _count;
    unsigned _requestId;
};

class Collider2dList : public QueryList2D<Collider2dList, Ref<Collider2D>> {
public:
    using QueryList2D::QueryList2D;

    /// What overlaps the collider's bounds once they are moved by `offset`.
    static Collider2dList OverlapBoundsWithOffset(const Collider2D& collider, const ContactFilter2D& filter,
                                                  Vector2 offset);
    static Collider2dList OverlapCircle(Vector2 position, float radius, LayerMask layerMask);
    /// `angle` is in degrees.
    static Collider2dList OverlapBox(Vector2 position, Vector2 size, LayerMask layerMask, float angle);

    static std::span<Ref<Collider2D>> Buffer() { return Results(); }
};

class ContactPoint2DList : public QueryList2D<ContactPoint2DList, ContactPoint2D> {
public:
    /// The body's contacts that pass the filter.
    ContactPoint2DList(const Rigidbody2D& body, const ContactFilter2D& filter);

    static std::span<ContactPoint2D> UnsafeContacts() { return Results(); }
};

class RaycastHit2DList : public QueryList2D<RaycastHit2DList, RaycastHit2D> {
public:
    using QueryList2D::QueryList2D;

    static std::span<RaycastHit2D> UnsafeBuffer() { return Results(); }
};

}  // namespace Varkel
