#pragma once

#include <memory>
#include <optional>

#include "core/containers/auto_indexed_map.h"
#include "platform/assets/asset.h"
#include "platform/scene/layers.h"

namespace Varkel {

struct Side2DCameraData;

/// The rules a level is played under.
class GameSetup : public Asset {
    VARKEL_TYPE(GameSetup, Asset);

public:
    static constexpr int MAX_NUMBER_OF_TEAMS = 32;

    struct Team {
        VARKEL_RECORD(Team);

        std::string name;

        const std::string& ToString() const { return name; }
        /// Just the name.
        void ReadContent(const Json& json, ContentReader&) { name = json.AsString(); }
    };

    /// The teams by number, and who fights whom.
    struct TeamSetup : AutoIndexedMap<Team> {
        VARKEL_RECORD(TeamSetup, AutoIndexedMap<Team>);

        /// Bit b of word w, for w <= b, is set when teams w and b are allies.
        std::vector<uint32_t> allyData;

        /// Makes everyone enemies, team-mates too with friendly fire; an existing table is kept.
        void EnsureSetup(bool friendlyFireEnabled);
        void SetRelation(int t1, int t2, bool enemy);
        bool IsEnemy(int t1, int t2) const;
        static void GetMask(int t1, int t2, int& index, uint32_t& mask);

        /// `{ "teams": ["Player", "Enemy", "Pets"], "friendlyFire": false, "allies": [[0, 2]] }`
        void ReadContent(const Json& json, ContentReader& reader);
    };

    struct Camera {
        VARKEL_RECORD(Camera);

        /// Of camera triggers and zones.
        Layer layer;
        std::shared_ptr<Side2DCameraData> default2D;
        float fov = 60;
        float maxAspectRatio = 0;
        float minAspectRatio = 0;
        float aspectRatio = 1;
    };

    /// Poise regained each second.
    float PoiseRecoverRate = 0.17f;
    /// For colliders that name no layer of their own.
    Layer defaultTriggerType;
    Camera camera;

    /// For levels without a setup. It has friendly fire: everyone is everyone's enemy.
    static GameSetup& DefaultSetup();

    template <std::derived_from<GameSetup> T>
    static T& NewSetup(bool friendlyFireEnabled) {
        T& setup = New<T>();
        setup.EnsureSetup(friendlyFireEnabled);
        return setup;
    }
    /// Never has friendly fire, whatever is asked for.
    static GameSetup& NewSetup(bool /*friendlyFireEnabled*/) { return NewSetup<GameSetup>(false); }

    virtual void EnsureSetup(bool friendlyFireEnabled);
    /// Needs `EnsureSetup`, which a loaded setup has had.
    TeamSetup& Teams();
    const TeamSetup& Teams() const { return const_cast<GameSetup*>(this)->Teams(); }

protected:
    void OnEnable() override { EnsureSetup(true); }

private:
    std::optional<TeamSetup> _teamSetup;
};

}  // namespace Varkel
