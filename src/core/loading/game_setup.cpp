/*
 * Keeps which teams are enemies in a bit table with one bit for each pair, and hands out a shared
 * default setup. EnsureSetup must come before relations are read or changed, because it sizes the
 * table; ReadContent calls it before applying the listed alliances.
 */
#include "core/loading/game_setup.h"

#include "core/containers/array.h"
#include "core/loading/side_2d_camera_data.h"
#include "platform/scene/engine.h"

namespace Varkel {
namespace {

struct SharedSetup {
    Ref<GameSetup> setup;
};

}  // namespace

VARKEL_FIELDS(GameSetup, PoiseRecoverRate, defaultTriggerType, _teamSetup, camera);
VARKEL_FIELDS(GameSetup::Team, name);
VARKEL_FIELDS(GameSetup::TeamSetup, allyData);
VARKEL_FIELDS(GameSetup::Camera, layer, default2D, fov, maxAspectRatio, minAspectRatio, aspectRatio);

GameSetup& GameSetup::DefaultSetup() {
    Ref<GameSetup>& setup = Engine::Get<SharedSetup>().setup;
    // The explicit template argument picks the overload that passes `true` on; the plain NewSetup
    // would pass false.
    if (!setup) setup = NewSetup<GameSetup>(true);
    return *setup;
}

void GameSetup::EnsureSetup(bool friendlyFireEnabled) {
    if (!_teamSetup) _teamSetup.emplace();
    _teamSetup->EnsureSetup(friendlyFireEnabled);
}

GameSetup::TeamSetup& GameSetup::Teams() {
    if (!_teamSetup) throw NullReferenceError("The game setup has no teams before its EnsureSetup.");
    return *_teamSetup;
}

void GameSetup::TeamSetup::EnsureSetup(bool friendlyFireEnabled) {
    // A full table returns early, so the friendly fire choice of a later call has no effect.
    if (allyData.size() == MAX_NUMBER_OF_TEAMS) return;
    allyData.assign(MAX_NUMBER_OF_TEAMS, 0);
    for (int team = 0; team < MAX_NUMBER_OF_TEAMS; ++team) SetRelation(team, team, friendlyFireEnabled);
}

void GameSetup::TeamSetup::SetRelation(int t1, int t2, bool enemy) {
    // Flipping the bit below is right only because equal states leave here. IsEnemy has also
    // checked the index for the write.
    if (IsEnemy(t1, t2) == enemy) return;
    int index;
    uint32_t mask;
    GetMask(t1, t2, index, mask);
    allyData[index] ^= mask;
}

bool GameSetup::TeamSetup::IsEnemy(int t1, int t2) const {
    int index;
    uint32_t mask;
    GetMask(t1, t2, index, mask);
    CheckIndex(index, static_cast<int>(allyData.size()));
    return (allyData[index] & mask) == 0;
}

void GameSetup::TeamSetup::GetMask(int t1, int t2, int& index, uint32_t& mask) {
    // Ordering the pair gives both directions one bit: teams 2 and 0 yield word 0 and mask 4.
    index = std::min(t1, t2);
    mask = 1u << (std::max(t1, t2) & 31);
}

void GameSetup::TeamSetup::ReadContent(const Json& json, ContentReader& reader) {
    reader.ReadFields(json, *this, {"teams", "friendlyFire", "allies"});
    if (const Json* teams = json.Find("teams")) AutoIndexedMap::ReadContent(*teams, reader);
    EnsureSetup(reader.ReadOr(json, "friendlyFire", true));
    for (const auto [t1, t2] : reader.ReadOr(json, "allies", std::vector<std::array<int, 2>>())) {
        SetRelation(t1, t2, false);
    }
}

}  // namespace Varkel
