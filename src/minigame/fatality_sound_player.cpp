/*
 * Plays and stops a station's sounds by group. OnCreate gives the configured groups their owner,
 * and a group without one plays nothing; failed lookups end at such ownerless groups, so callers
 * can use the result unchecked. PlaySpecific records what it spawns, and PlayOnce and StopAll work
 * from that record.
 */
#include "minigame/fatality_sound_player.h"

#include "minigame/mini_game.h"
#include "platform/base/log.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(FatalitySoundPlayer::AudioEffectGroup, name, effects);
VARKEL_FIELDS(FatalitySoundPlayer, onHitCharacter, onGrabCharacter, onReleaseCharacter, onKillCharacter, idle, aux);

namespace {

/// Stands in for a missing player. It is on no object, so its groups never get an owner.
struct SilentPlayer {
    Ref<FatalitySoundPlayer> player = New<FatalitySoundPlayer>();
};

}  // namespace

void FatalitySoundPlayer::AudioEffectGroup::Play() {
    if (_owner && !effects.empty()) PlaySpecific(Random().Range(0, static_cast<int>(effects.size())));
}

AReusableItem* FatalitySoundPlayer::AudioEffectGroup::PlaySpecific(int idx, Transform* parent) {
    if (!_owner || idx < 0 || idx >= std::ssize(effects)) return nullptr;
    AReusableItem* item = effects[idx].SpawnItem(kZero, parent ? parent : &_owner->GetTransform());
    // A failed spawn is not recorded, so PlayOnce will try again after it.
    if (item) _instances.push_back({item, item->RunId()});
    return item;
}

void FatalitySoundPlayer::AudioEffectGroup::PlayOnce() {
    if (_instances.empty()) Play();
}

void FatalitySoundPlayer::AudioEffectGroup::StopAll() {
    // The list is emptied before the first Stop, so a sound that stopping sets off is recorded
    // afresh and does not change the list being walked.
    for (const auto& [item, runId] : std::exchange(_instances, {})) {
        // An item recorded at run 7 that is now at run 8 is playing for someone else and is left
        // alone.
        if (item && item->RunId() == runId) item->Stop();
    }
}

FatalitySoundPlayer& FatalitySoundPlayer::For(const IFatality& fatality) {
    Ref<FatalitySoundPlayer> player;
    TryGetFor(fatality, player);
    // TryGetFor fills the reference whether it finds a player or not, so its result can be
    // ignored.
    return *player;
}

bool FatalitySoundPlayer::TryGetFor(const IFatality& fatality, Ref<FatalitySoundPlayer>& player) {
    // IFatality is no Component itself; a fatality whose object is not one either gets the silent
    // player.
    const auto* station = dynamic_cast<const Component*>(&fatality);
    player = station ? station->GetComponent<FatalitySoundPlayer>() : nullptr;
    if (player) return true;
    player = Engine::Get<SilentPlayer>().player;
    return false;
}

FatalitySoundPlayer::AudioEffectGroup& FatalitySoundPlayer::Aux(int idx) {
    // OnCreate leaves `_silence` without an owner, which keeps it mute. Unlike Group, a miss here
    // is not logged.
    return idx >= 0 && idx < std::ssize(aux) ? aux[idx] : _silence;
}

FatalitySoundPlayer::AudioEffectGroup& FatalitySoundPlayer::Group(std::string_view groupName, std::string_view owner) {
    const auto found = std::ranges::find(aux, groupName, &AudioEffectGroup::name);
    if (found != aux.end()) return *found;
    Log::Error("{} has no sound group \"{}\"", owner, groupName);
    return _silence;
}

void FatalitySoundPlayer::OnCreate() {
    for (AudioEffectGroup* group : {&onHitCharacter, &onGrabCharacter, &onReleaseCharacter, &onKillCharacter, &idle}) {
        group->Inject(*this);
    }
    // A group added to `aux` after this stays silent until Inject is called on it.
    for (AudioEffectGroup& group : aux) group.Inject(*this);
}

}  // namespace Varkel::Kolvark
