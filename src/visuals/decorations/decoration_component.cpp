/*
 * Turns a component's nodes into drawings under one root object and refreshes them later. Both
 * paths resolve the visual set once, then let the look of each node do the drawing. Nodes and
 * drawings are matched by index alone, so the node list must keep its order and length between
 * creation and update.
 */
#include "visuals/decorations/decoration_component.h"

#include "level/runtime/level.h"
#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene_object.h"
#include "visuals/decorations/visual_set.h"
#include "visuals/interfaces/decoration_renderer.h"

namespace Varkel {

VARKEL_COMPONENT(DecorationComponent, name, _parent, IsFinal, visualSet, setId, scale, rotation, nodes);

void DecorationComponent::Data::Start(const InitArgs& args) {
    CreateRenderers(*args.player->level, position, false, args.parentTr.Get());
}

DecorationComponent::RendererList DecorationComponent::Data::CreateRenderers(const Level& level, Vector3 offset,
                                                                             bool /*final*/, Transform* parent) const {
    Transform& root = SceneObject::Create("_decorRenderer", parent).GetTransform();
    // Nodes are placed relative to this root, so its pose and scale act on the whole group: with
    // scale 3, a node at x 2 sits 6 from the root.
    root.SetLocalPose({offset, rotation});
    root.SetLocalScale(scale);
    RendererList list{root, {}};
    VisualSet* set = GetVisualSet(level);
    for (const Node& node : nodes)
        list.renderers.push_back(GetVisual(set, node.decorId).Visualize(set, node, IsFinal, &root));
    return list;
}

void DecorationComponent::Data::UpdateRenderer(const Level& level, RendererList& list) const {
    VisualSet* set = GetVisualSet(level);
    for (size_t i = 0; i < nodes.size(); ++i) {
        list.transform->SetLocalScale(scale);
        // The look may swap this pointer for a new drawing, hence the write back below. `at`
        // throws if the list is shorter than the nodes.
        IDecorationRenderer* renderer = list.renderers.at(i);
        GetVisual(set, nodes[i].decorId).UpdateVisualization(set, renderer, nodes[i], list.transform.Get());
        // The sprite drawer leaves placement alone on update, so a moved node gets its new pose
        // here.
        if (renderer) nodes[i].transformInfo.UpdateTransform(*renderer->GetTransform());
        list.renderers[i] = renderer;
    }
}

VisualSet* DecorationComponent::Data::GetVisualSet(const Level& level) const {
    if (visualSet.KeyIsValid()) return visualSet.LoadedAsset();
    const DecorationSet* decorations = DecorationSet::Of(level);
    return decorations ? decorations->GetVisualSet(setId) : nullptr;
}

Visual DecorationComponent::Data::GetVisual(const VisualSet* set, int decorId) {
    const Visual* visual = set ? set->visuals.Find(decorId) : nullptr;
    // A default look has no asset, which leads its drawing to the placeholder.
    return visual ? *visual : Visual{};
}

}  // namespace Varkel
