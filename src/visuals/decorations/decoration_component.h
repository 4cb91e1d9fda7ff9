#pragma once

#include <string>
#include <vector>

#include "core/loading/asset_reference_typed.h"
#include "level/runtime/component_definition.h"
#include "visuals/decorations/decoration_node.h"

namespace Varkel {

class IDecorationRenderer;
class Level;
class VisualSet;
struct Visual;

/// A group of looks placed together: bushes on a ledge, a sign with its post. It has no logic inputs.
class DecorationComponent : public ComponentKind<DecorationComponent> {
    VARKEL_TYPE(DecorationComponent, ComponentDefinition);

public:
    using Node = DecorationNode;
    using TransformInfo = DecorationTransformInfo;
    using AssetReferenceVisualSet = AssetReferenceTyped<VisualSet>;

    /// The drawn decoration: its root object and one drawing for each node, in node order.
    struct RendererList {
        Ref<Transform> transform;
        std::vector<IDecorationRenderer*> renderers;
    };

    class Data : public BaseComponent, public IRotationOwner, public IChild, public IResourceOwner {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        std::string name;
        /// Handed to every look as its final flag.
        bool IsFinal = false;
        /// Takes the place of `setId` when it names a set.
        AssetReferenceVisualSet visualSet;
        /// The visual set's key in the level's decoration set.
        int setId = 0;
        Vector3 scale = kOne;
        std::vector<Node> nodes;

        void Start(const InitArgs& args) override;
        Quaternion Rotation() const override { return rotation; }
        void SetRotation(Quaternion value) override { rotation = value; }
        ElementReference Parent() const override { return _parent; }
        void SetParent(ElementReference parent) override { _parent = parent; }
        int ResourceCount() const override { return visualSet.KeyIsValid() ? 1 : 0; }
        AssetReference& GetResource(int) override { return visualSet; }

        /// Draws every node under a new "_decorRenderer" object at `offset` under `parent`.
        RendererList CreateRenderers(const Level& level, Vector3 offset, bool final, Transform* parent) const;
        /// Redraws in place; the list must hold one drawing for each node.
        void UpdateRenderer(const Level& level, RendererList& list) const;
        /// The named visual set, else the level's set under `setId`, else null.
        VisualSet* GetVisualSet(const Level& level) const;
        /// The set's look under `decorId`, or the placeholder.
        static Visual GetVisual(const VisualSet* set, int decorId);

        const std::string& ToString() const { return name; }

    private:
        ElementReference _parent;
        Quaternion rotation = kIdentity;
    };
};

}  // namespace Varkel
