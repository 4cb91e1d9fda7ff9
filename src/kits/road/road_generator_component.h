#pragma once

#include <string>
#include <vector>

#include "level/runtime/component_definition.h"

namespace Varkel {

class BezierPath3D;
class Component;
class RoadTracker;

/// Lays a road, once: a copy of a piece template for each item, every piece starting where the last one ended.
/// A piece has two end points that face out of it; the road enters at 0 and leaves at 1.
class RoadGeneratorComponent : public ComponentKind<RoadGeneratorComponent> {
    VARKEL_TYPE(RoadGeneratorComponent, ComponentDefinition);

public:
    /// The answers are the `Data` itself and a boxed `RoadTracker`.
    enum Input { kGetRoad, kNewTracker };

    class Data;

    /// A behaviour on the root of a piece template that knows the piece's curve.
    class IRoadPiece {
    public:
        virtual int EndPointCount() const = 0;
        virtual Pose GetLocalEndPoint(int index) = 0;
        /// Fills `path` with the curve between two end points, in the world, as the piece stands now.
        virtual void UpdateBezier(BezierPath3D& path, int endpoint1, int endpoint2) = 0;
        /// The road `percentage` (0 to 1) of the way along that curve, if the piece stood at `pose`.
        virtual Pose SampleFromPose(float percentage, const Pose& pose, int endpoint1, int endpoint2) = 0;

    protected:
        ~IRoadPiece() = default;
    };

    /// An entry of the catalogue. A template without an `IRoadPiece` runs along z for the length of its first mesh.
    class ComponentRef {
        VARKEL_RECORD(ComponentRef);

    public:
        Ref<Component> res;  ///< Any component on the template's root.

        /// Finds the end points. False when the template has nothing to tell them by.
        bool Init();
        Pose StartPose() const { return _start; }
        Pose EndPose() const { return _end; }
        Pose SampleFromPose(const Data& road, float percentage, const Pose& pose) const;
        std::string ToString() const;

        /// Content gives just the template.
        void ReadContent(const Json& json, ContentReader& reader);

    private:
        Pose _start, _end;
        Ref<IRoadPiece> _roadPiece;
    };

    struct Item {
        VARKEL_RECORD(Item);

        int id = 0;          ///< Index into the catalogue.
        bool flipZ = false;  ///< Mirrors the placed piece; the chain goes on as if it did not.
        Ref<Component> instance;

        /// The id alone, or the fields.
        void ReadContent(const Json& json, ContentReader& reader);
    };

    /// Walks the chain of pieces without making any. The references must have been initialised.
    class ItemEnumerator {
    public:
        explicit ItemEnumerator(const Data& data);

        bool MoveNext();
        int CurrentIndex() const { return _index; }
        /// Where the item ends.
        Pose Current() const { return _currentPose; }
        void SetCurrent(const Pose& pose) { _currentPose = pose; }
        /// Where the item stands.
        Pose LastItemPose() const { return _lastItemPose; }

    private:
        const Data* _data;
        int _index = -1;
        Pose _currentPose, _lastItemPose;
    };

    class Data : public BaseComponent, public IRotationOwner {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        std::vector<ComponentRef> prefabReferences;
        /// With `position`, where the road begins.
        Quaternion rotation = kIdentity;
        /// In the order of travel.
        std::vector<Item> items;
        /// For pieces that are only a mesh; see `UpdateBezier`.
        float defaultCubicness = 0.3f;

        /// Builds the road and starts the first `IComponentExtension` on the root of each piece.
        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        Quaternion Rotation() const override { return rotation; }
        void SetRotation(Quaternion value) override { rotation = value; }

        /// Builds the road unless it is built. Throws for items that name no template.
        void EnsureRoad(LevelPlayer& player);
        /// Stops at the first reference that fails.
        bool InitReferences();
        /// Every item names an entry of the catalogue, and every entry a template.
        bool IsValid() const;

        /// These need the road built.
        RoadTracker NewTracker();
        ItemEnumerator NewItemEnumerator() const { return ItemEnumerator(*this); }

        static void PlacePiece(Component& piece, const Pose& start, const Pose& end, Pose& nextPose);
        static void FlipItem(Transform& transform);
        /// Where a piece stands when its start is on `nextPose`, which moves on to the piece's end.
        static Pose IteratePose(Vector3 componentScale, const Pose& start, const Pose& end, Pose& nextPose);
        /// Faces the other way with the same up.
        static Quaternion Reverse(Quaternion q) { return LookRotation(q * kBack, q * kUp); }

    private:
        bool _started = false;
    };

    /// Makes `bezier` the curve between two end points, banked as they are. Its control arms are `cubicness` times as
    /// long as the distance between them.
    static void UpdateBezier(BezierPath3D& bezier, const Pose& startPoint, const Pose& endPoint, float cubicness);
    static Pose SampleBezier(const Pose& start, const Pose& end, float cubicness, float percentage);
};

}  // namespace Varkel
