#pragma once

#include <map>
#include <string>
#include <vector>

#include "characters/hazards/sinkable.h"
#include "core/effects/reusable_reference.h"
#include "level/runtime/base_component.h"

namespace Varkel {
class BaseLevelPlayer;
}

namespace Varkel::Kolvark {

/// Shows its broken set of objects once something solid enters its trigger, and leaves splinters in a character.
class BreakableObstacle : public Behaviour, public IComponentExtension {
    VARKEL_TYPE(BreakableObstacle, Behaviour);

    /// What carries it does not break obstacles.
    static constexpr std::string_view kObstacleTag = "obstacle";

    /// Counts a level's unbroken obstacles by name, for analytics.
    class ObstacleData {
    public:
        static ObstacleData& GetForPlayer(LevelPlayer& player);

        void Register(const BreakableObstacle& obstacle) { ++_obstacles[obstacle.obstacleName]; }
        void ObstacleDied(const BreakableObstacle& obstacle);

    private:
        std::map<std::string, int> _obstacles;
    };

    class SinkableObstaclePiece : public Sinkable {
        VARKEL_TYPE(SinkableObstaclePiece, Sinkable);

        Ref<BreakableObstacle> Owner;

        void Attached(HoldableCharacter&, Rigidbody& body, Vector3 point) override { Owner->Attached(body, point); }
    };

    /// The template of a splinter, and the parent of the parts that leave one in whoever touches them.
    Ref<SceneObject> pieceRes;
    Ref<Transform> pieceParent;
    /// The intact set and the broken set.
    std::vector<Ref<SceneObject>> first, second;
    /// For quests, and the beginning of its two analytics events.
    std::string obstacleName;
    std::string breakEventPostfix = "_broken";
    std::string breakAllEventPostfix = "_completed";
    /// One more than this many splinters stick.
    int maxPieceSpawnCount = 5;
    bool isCollisionEnabled = true;
    ReusableReference vibrationEffectRes, enemyBreakSoundEffect, handBreakSoundEffect;

    void Start(const BaseComponent::InitArgs& args) override;

    void SwitchToFirst() { ShowBroken(false); }
    void SwitchToSecond() { ShowBroken(true); }
    void Switch() { ShowBroken(!_showsBroken); }
    /// Sticks a splinter into `body`.
    void Attached(Rigidbody& body, Vector3 contactPoint);

    /// Both take in the obstacle's object and all its descendants.
    static void SetObstacleTagRecursive(const BreakableObstacle& obstacle);
    static bool CheckObstacleTagRecursive(const BreakableObstacle& obstacle);

private:
    void OnTriggerEnter(Collider& other) override;
    void ShowBroken(bool broken);
    void BreakOn(HoldableCharacter& character);

    Ref<BaseLevelPlayer> _player;
    int _spawnCount = 0;
    bool _showsBroken = false;
    bool _obstacleDied = false;
};

}  // namespace Varkel::Kolvark
