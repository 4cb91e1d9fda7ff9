#pragma once

#include <string>
#include <utility>
#include <vector>

#include "visuals/decorations/decoration_set.h"

namespace Varkel {

class IAdapter;
class IDecorationRenderer;
class Sprite;
class Transform;
struct DecorationNode;

/// One look that a decoration node can show: a sprite, or an asset that draws itself.
struct Visual {
    VARKEL_RECORD(Visual);

    /// A sprite, or an `IVisual`. Content may give a picture file for its sprite.
    Ref<Asset> _reference;

    /// Draws `node` under `parent`; the placeholder when there is no asset or nothing that can draw it.
    IDecorationRenderer* Visualize(VisualSet* set, const DecorationNode& node, bool final, Transform* parent) const;
    /// Brings a drawing up to date; it may replace `renderer` with a new one.
    void UpdateVisualization(VisualSet* set, IDecorationRenderer*& renderer, const DecorationNode& node,
                             Transform* parent) const;

    /// The magenta square that stands for a missing look, made once for the run.
    static Sprite& NullVisual();
    /// A square of `size` magenta pixels, pivot at the bottom left.
    static Sprite& CreateNullSprite(int size);

    std::string ToString() const;
    void ReadContent(const Json& json, ContentReader& reader);
};

/// A catalogue of looks and materials for decorations.
class VisualSet : public Asset {
    VARKEL_TYPE(VisualSet, Asset);

public:
    struct VisualMap : AutoIndexedMap<Visual> {
        VARKEL_RECORD(VisualMap, AutoIndexedMap<Visual>);
    };

    /// The drawers of plain assets, by their exact type; one registry for the run.
    class AutoAdapter {
    public:
        /// Null when no drawer is registered for exactly that type.
        IAdapter* GetAdapter(const TypeInfo& type) const;
        /// A type can be registered once; false the second time.
        bool RegisterAdapter(const TypeInfo& type, Object& adapter);

    private:
        std::vector<std::pair<const TypeInfo*, Ref<Object>>> _adapters;
    };

    VisualMap visuals;
    DecorationSet::MaterialMap materials;

    /// Null for a free key.
    Material* GetMaterial(int index) const;
    /// The shared registry, with the sprite drawer in it.
    static AutoAdapter& Adapters();

protected:
    void OnEnable() override;

private:
    static AutoAdapter& EnsureAdapter();
};

}  // namespace Varkel
