#pragma once

#include <compare>
#include <map>
#include <string>

#include "platform/scene/scene_object.h"

namespace Varkel {

/// Names the scene objects that components make so that their owner can be found from the name alone.
class LevelStateManager {
public:
    struct Key {
        int owner = -1;  ///< The owning component's place in the start order.
        int id = -1;     ///< The object's number within its owner.

        /// As in "Key(3,12)".
        std::string ToString() const;
        auto operator<=>(const Key&) const = default;
    };

    /// Renames `object` to "owner.id". Throws `DuplicateKeyError` when the key is taken.
    void RegisterObject(int owner, int id, SceneObject& object);

    /// Null for a negative owner; throws `KeyNotFoundError` for any other key that was never registered.
    SceneObject* GetObject(Key key) const;

    template <class T>
    T* GetObject(Key key) const {
        SceneObject* object = GetObject(key);
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// (-1, -1) for null and for a name of any other form.
    static Key GetKey(const SceneObject* object);
    static Key GetKey(const Component* component);

private:
    std::map<Key, Ref<SceneObject>> _objects;
};

}  // namespace Varkel
