#include "platform/scene/instantiate.h"

#include "platform/reflect/copy.h"
#include "platform/reflect/type_info.h"
#include "platform/scene/scene_builder.h"

namespace Varkel {
namespace {

/// A sleeping copy of a tree. All objects are made before any field is copied, so that references find their twins.
class TreeCopy {
public:
    explicit TreeCopy(const SceneObject& original) {
        if (original.IsDestroyed()) throw NullReferenceError("The object to copy has been destroyed.");
        root = &CopyStructure(original, nullptr);
        for (const Object* from : _originals) CopyStored(_twins.at(from)->Reflect(), from->Reflect().address, _twins);
    }

    Component& TwinOf(const Component& original) const { return static_cast<Component&>(*_twins.at(&original)); }

    SceneObject& Enter(const Placement& placement) const {
        SceneBuilder::Place(*root, placement.parent);
        if (placement.pose) root->GetTransform().SetPose(*placement.pose);
        if (placement.prepare) placement.prepare(*root);
        SceneBuilder::Wake(*root);
        return *root;
    }

    SceneObject* root;

private:
    SceneObject& CopyStructure(const SceneObject& original, Transform* parent) {
        SceneObject& copy = SceneBuilder::NewObject({}, parent);
        Pair(original, copy);
        for (const Component* component : original.Components()) {
            const bool isTransform = component == &original.GetTransform();
            Pair(*component, isTransform ? copy.GetTransform() : copy.AddComponent(component->GetType()));
        }
        for (const Transform* child : original.GetTransform().Children()) {
            CopyStructure(child->GetSceneObject(), &copy.GetTransform());
        }
        return copy;
    }

    void Pair(const Object& original, Object& copy) {
        _originals.push_back(&original);
        _twins[&original] = &copy;
    }

    std::vector<const Object*> _originals;
    TwinMap _twins;
};

}  // namespace

SceneObject& Instantiate(const SceneObject& original, const Placement& placement) {
    return TreeCopy(original).Enter(placement);
}

Component& InstantiateComponent(const Component& original, const Placement& placement) {
    if (original.IsDestroyed()) throw NullReferenceError("The component to copy has been destroyed.");
    const TreeCopy clone(original.GetSceneObject());
    clone.Enter(placement);
    return clone.TwinOf(original);
}

void InstantiateChildren(const SceneObject& original) {
    SceneObject& holder = *TreeCopy(original).root;
    const std::vector<Transform*> children = holder.GetTransform().Children();
    for (const Transform* child : children) SceneBuilder::Place(child->GetSceneObject(), nullptr);
    holder.DestroyImmediate();
    for (const Transform* child : children) SceneBuilder::Wake(child->GetSceneObject());
}

}  // namespace Varkel
