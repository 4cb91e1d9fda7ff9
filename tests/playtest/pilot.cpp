#include "playtest/pilot.h"

#include <optional>

#include "characters/character/holdable_character.h"
#include "characters/hazards/cactus.h"
#include "characters/hazards/kill_character_on_collision.h"
#include "characters/hazards/sticky_wall.h"
#include "control/pickups/collectable_health.h"
#include "core/effects/a_reusable_item.h"
#include "fatalities/props/multiple_hold.h"
#include "fatalities/props/para_sacilma.h"
#include "fatalities/props/station_prop.h"
#include "fatalities/run/fest_finish.h"
#include "fatalities/run/multiplier.h"
#include "fatalities/run/stack.h"
#include "fatalities/station.h"
#include "fatalities/stations/highway_cpi.h"
#include "flow/menus/game_hud.h"
#include "flow/menus/level_fail_menu.h"
#include "flow/menus/level_start_menu.h"
#include "flow/menus/menu_manager.h"
#include "hand/hand_character.h"
#include "hand/weapons/carried/auto_throwable.h"
#include "hand/weapons/carried/money_gun_carry_weapon.h"
#include "hand/weapons/power_up_menu.h"
#include "hand/weapons/power_ups/base_weapon_power_up.h"
#include "machines/fun_fair.h"
#include "machines/gate/atm.h"
#include "meta/chests/chest_key.h"
#include "meta/events/special_event_menu.h"
#include "meta/markets/mini_market.h"
#include "minigame/mini_game_behaviour.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/scene/scene.h"
#include "platform/ui/pointer/pointer_router.h"
#include "platform/ui/text/text_3d.h"

namespace Varkel::Playtest {
namespace {

using namespace Kolvark;

constexpr int kEnemyTeam = 1;
constexpr float kCruisingHeight = 4;
/// The heading error, in degrees, that gets full steering, and the most steering that it ever gives.
constexpr float kFullSteeringAngle = 25;
constexpr float kHardestSteering = 1.8f;
/// A goal that it has come no nearer to for this long, in seconds, while close, is inside its turn: turning harder
/// only takes it round the goal again. It then flies on straight until it is this far, in metres, from the goal.
constexpr float kCirclingSeconds = 3;
constexpr float kTurningRoom = 20;
/// What it has learnt of the controls: screen widths a second of dragging for full steering.
constexpr float kDragSpeed = 0.62f;
/// It lifts the finger and starts again from here before it gets this far away, both as shares of the screen.
constexpr Vector2 kHome{0.5f, 0.45f};
constexpr Vector2 kReach{0.33f, 0.12f};
/// A person looks at a menu before tapping it, and gives a stubborn one some time before trying anything at all.
constexpr float kGlanceSeconds = 0.4f;
constexpr float kPatienceSeconds = 8;
constexpr float kStallSeconds = 1.5f;

template <class Range>
const Component* Nearest(const Range& candidates, Vector3 position, const Component* lastResort) {
    const Component* nearest = nullptr;
    const auto distance = [&](const Component& one) {
        return &one == lastResort ? kInfinity : Distance(one.GetTransform().Position(), position);
    };
    for (const auto& candidate : candidates) {
        if (!candidate || !candidate->GetSceneObject().ActiveInHierarchy()) continue;
        // A station that re-arms is worth another visit; one that has done its work is not.
        if (const auto* station = dynamic_cast<const Station*>(&*candidate); station && station->IsSpent()) continue;
        if (!nearest || distance(*candidate) < distance(*nearest)) nearest = &*candidate;
    }
    return nearest;
}

/// Where an enemy is taken to a finisher: most are met at their middle, but a road's traffic head-on. It makes for
/// the nearest lane a little way up it, against the cars, so that it ends up flying along the lane into them.
Vector3 GoalPoint(const Component& goal, Vector3 from) {
    constexpr float kLeadAgainstTraffic = 10;
    const auto* traffic = dynamic_cast<const HighwayCPI*>(&goal);
    if (!traffic) return goal.GetTransform().Position();
    std::optional<Vector3> point;
    float nearest = kInfinity;
    for (const Ref<Transform>& lane : {traffic->leftLaneStart, traffic->rightLaneStart}) {
        if (!lane) continue;
        const Vector3 start = WithY(lane->Position(), from.y);
        const Vector3 along = Normalize(WithY(lane->Forward(), 0));
        const float downstream = Dot(from - start, along);
        const float away = Distance(start + along * downstream, from);
        if (away >= nearest) continue;
        nearest = away;
        point = start + along * std::max(downstream - kLeadAgainstTraffic, 0.f);
    }
    return point.value_or(goal.GetTransform().Position());
}

/// What a label says a heap of `count` becomes: "x2", "÷2", "+6" or "-3".
int AfterGate(std::string_view label, int count) {
    const std::size_t digits = label.find_first_of("0123456789");
    if (digits == std::string_view::npos) return count;
    const int number = std::atoi(std::string(label.substr(digits)).c_str());
    const std::string_view sign = label.substr(0, digits);
    if (sign.ends_with("x")) return count * number;
    if (sign.ends_with("+")) return count + number;
    if (sign.ends_with("-")) return count - number;
    return number != 0 ? count / number : count;
}

int LabelNumber(const Text3D* label) {
    return label ? std::atoi(label->text.c_str()) : 0;
}

template <class T>
void Collect(const Component& root, std::vector<Ref<Component>>& found) {
    for (T* component : root.GetComponentsInChildren<T>()) found.push_back(component);
}

}  // namespace

void Pilot::Act() {
    const MenuManager* flow = _session.Flow();
    BaseMenu* top = flow ? flow->TopMenu() : nullptr;
    const bool isPlaying = _session.Player() && dynamic_cast<GameHud*>(top) && flow->IsTopAndReady(top);
    if (!isPlaying || Time::Scale() == 0) return LeaveMenu();

    _lastMenuTap = _session.Now();
    _shopped = false;  // The next visit to a market is a new one.
    _takenOffers.clear();
    _sawTheEvent = false;
    if (_level != _session.Player()) Survey();
    if (const Ref<MiniGameHelper>& station = MiniGameManager::GetForPlayer(*_level).ActiveSetup())
        return IsOnlyToWatch(*station) ? Watch() : WorkStation(*station);
    _watchedSince.reset();
    // A carried prop that has taken a victim wants its input, even once its helper has let the level go, until the
    // victim is dead: a prop that is used again remembers its last one.
    if (const auto* prop = dynamic_cast<const IMiniGame*>(_hand->joint.Holded());
        prop && prop->Character() && !prop->Character()->IsDead())
        return WorkStation(*_hand->joint.Holded());
    // With nothing in the level to finish an enemy at or with, it tries what the weapon menu offers: on the enemy in
    // the hand, the weapon that the level shows on its stand if it has one; otherwise on the free hand first.
    const bool holdsAnEnemy = dynamic_cast<HoldableCharacter*>(_hand->joint.Holded());
    const bool showsAWeapon = _level->GetTransform().FindDescendant("WeaponStand") != nullptr;
    if (_finishers.empty() && holdsAnEnemy && (UseTheShownWeapon() || UseAWeapon())) return;
    // The weapon on the stand is taken up by the free hand, as soon as the menu offers it.
    const bool isFree = !_hand->joint.Holded() && !_hand->EquippedWeapon();
    if (_finishers.empty() && isFree && showsAWeapon && _session.Now() - _lastArming >= kPatienceSeconds &&
        UseTheShownWeapon()) {
        _lastArming = _session.Now();
        return;
    }
    const bool mayArm = _props.empty() && _droppers.empty() && !_heap && !showsAWeapon && !_hand->EquippedWeapon();
    if (_finishers.empty() && mayArm && UseAWeapon()) return;
    // Money lying on the course is for a weapon to collect: it takes one before it sets off.
    if (!_hand->joint.Holded() && !_hand->EquippedWeapon() && !CourseMoney().empty() && UseAWeapon()) return;
    Fly(*_hand);
}

/// In a weapon market, every offer of a weapon that it has not had yet and can take, and otherwise the one that it
/// wants most, once a visit.
bool Pilot::BuyAnOffer() {
    const std::vector<Pressable> buttons = Engine::Get<PointerRouter>().Pressables();
    const Pressable* offer = nullptr;
    for (const Pressable& button : buttons) {
        const Transform* parent = button.object->GetTransform().Parent();
        if (parent && parent->GetSceneObject().Name() == "Offers" && parent->GetComponentInParent<MiniMarket>() &&
            !_takenOffers.contains(button.object->Name()) &&
            (!offer || OfferWish(button.object->Name()) >= OfferWish(offer->object->Name())))
            offer = &button;
    }
    if (offer && _shopped && OfferWish(offer->object->Name()) < 1) offer = nullptr;
    if (!offer) {
        // A market that is still coming in is worth the wait, as its offers may be the way to play the level.
        for (const MiniMarket* market : Scene::FindAll<MiniMarket>()) {
            if (market->IsActiveAndEnabled() && market->IsInTransition()) return true;
        }
        return false;
    }
    _bought.insert(ItemOfOffer(offer->object->Name()));
    _takenOffers.insert(offer->object->Name());
    _shopped = true;
    _session.Tap(offer->position);
    _lastMenuTap = _session.Now();
    return true;
}

/// The newest item of the weapon menu that can be tapped: one it owns, or one it can watch an ad for. It arms the free
/// hand once in a while, and is used on an enemy in the hand.
bool Pilot::UseAWeapon() {
    const bool holdsAnEnemy = dynamic_cast<HoldableCharacter*>(_hand->joint.Holded());
    if (!holdsAnEnemy && (_hand->joint.Holded() || _session.Now() - _lastArming < kPatienceSeconds)) return false;
    const PowerUpMenu* menu = _level->GetComponentInChildren<PowerUpMenu>();
    if (!menu || !menu->Active()) return false;
    const std::vector<Pressable> buttons = Engine::Get<PointerRouter>().Pressables();
    const Pressable* newest = nullptr;
    for (const Pressable& button : buttons) {
        if (button.object->GetTransform().IsChildOf(menu->GetTransform())) newest = &button;
    }
    if (!newest) return false;
    const Vector2 position = newest->position;
    if (!holdsAnEnemy) _lastArming = _session.Now();
    _session.Release();
    _session.RunSeconds(kGlanceSeconds);
    _session.Tap(position);
    _session.RunSeconds(kGlanceSeconds);
    return true;
}

/// How much it wants an offer: most the weapon that the level behind the market shows on its stand, then one that it
/// has not had yet.
int Pilot::OfferWish(std::string_view offer) const {
    const BaseLevelPlayer* level = _session.Player();
    const Transform* stand = level ? level->GetTransform().FindDescendant("WeaponStand") : nullptr;
    const Transform* shown = stand ? stand->Find("Model") : nullptr;
    if (shown && std::ranges::any_of(shown->Children(), [&](const Transform* model) {
            return offer.starts_with(model->GetSceneObject().Name());
        }))
        return 2;
    return _bought.contains(ItemOfOffer(offer)) ? 0 : 1;
}

/// An offer for an ad is named after its item and "Ad".
std::string Pilot::ItemOfOffer(std::string_view offer) {
    if (offer.ends_with("Ad")) offer.remove_suffix(2);
    return std::string(offer);
}

/// A level that shows a weapon on a stand is one for that weapon: it presses the menu's button of that name.
bool Pilot::UseTheShownWeapon() {
    const PowerUpMenu* menu = _level->GetComponentInChildren<PowerUpMenu>();
    const Transform* stand = _level->GetTransform().FindDescendant("WeaponStand");
    const Transform* shown = stand ? stand->Find("Model") : nullptr;
    if (!menu || !shown) return false;
    for (const Pressable& button : Engine::Get<PointerRouter>().Pressables()) {
        if (!button.object->GetTransform().IsChildOf(menu->GetTransform())) continue;
        const bool isShown = std::ranges::any_of(shown->Children(), [&](const Transform* model) {
            return model->GetSceneObject().Name() == button.object->Name();
        });
        if (!isShown) continue;
        _session.Release();
        _session.RunSeconds(kGlanceSeconds);
        _session.Tap(button.position);
        _session.RunSeconds(kGlanceSeconds);
        return true;
    }
    return false;
}

/// The start menu's special event: it opens it once a visit, watches the ads while there are any to watch, and
/// switches the event's scenery back off once, so that the levels look as they were made.
bool Pilot::TakeTheEventReward() {
    BaseMenu* top = _session.Flow() ? _session.Flow()->TopMenu() : nullptr;
    const std::vector<Pressable> buttons = Engine::Get<PointerRouter>().Pressables();
    const auto named = [&](std::string_view name, std::string_view parent) -> const Pressable* {
        for (const Pressable& button : buttons) {
            const Transform* above = button.object->GetTransform().Parent();
            if (button.object->Name() == name && above && above->GetSceneObject().Name() == parent) return &button;
        }
        return nullptr;
    };
    const Pressable* tap = nullptr;
    if (dynamic_cast<LevelStartMenu*>(top) && !_sawTheEvent) {
        tap = named("Button", "SpecialEvent");
        _sawTheEvent = tap != nullptr;
    } else if (dynamic_cast<SpecialEventMenu*>(top)) {
        tap = named("Claim", "Panel");
        if (!tap && !_keptTheScenery) {
            tap = named("Toggle", "Panel");
            _keptTheScenery = tap != nullptr;
            // The unlock is celebrated before the switch comes up.
            if (!tap) return _session.Now() - _lastMenuTap < kPatienceSeconds;
        }
    }
    if (!tap) return false;
    _session.Tap(tap->position);
    _lastMenuTap = _session.Now();
    return true;
}

void Pilot::LeaveMenu() {
    _session.Release();
    _session.RunSeconds(kGlanceSeconds);
    if (BuyAnOffer()) return;
    if (TakeTheEventReward()) return;
    if (TapOneOf({"Done", "Next", "Continue", "Claim", "NoThanks", "Close", "Back", "Resume"})) return;

    BaseMenu* top = _session.Flow() ? _session.Flow()->TopMenu() : nullptr;
    if (dynamic_cast<LevelFailMenu*>(top) && TapOneOf({"Restart"})) return;
    if (dynamic_cast<LevelStartMenu*>(top)) {
        _session.Tap(kHome * _session.ScreenSize());
    } else if (!dynamic_cast<GameHud*>(top) && _session.Now() - _lastMenuTap > kPatienceSeconds) {
        const std::vector<Pressable> buttons = Engine::Get<PointerRouter>().Pressables();
        if (!buttons.empty()) _session.Tap(buttons[Time::FrameCount() % buttons.size()].position);
    }
}

bool Pilot::TapOneOf(std::initializer_list<std::string_view> names) {
    const std::vector<Pressable> buttons = Engine::Get<PointerRouter>().Pressables();
    for (const std::string_view name : names) {
        const auto button = std::ranges::find(buttons, name, [](const Pressable& one) { return one.object->Name(); });
        if (button == buttons.end()) continue;
        _session.Tap(button->position);
        _lastMenuTap = _session.Now();
        return true;
    }
    return false;
}

/// A power-up that plays with its hint put away, as a presentation does, is watched for a while before it is worked.
bool Pilot::IsOnlyToWatch(const Component& station) {
    const auto* powerUp = station.GetComponent<BaseWeaponPowerUp>();
    const Transform* hint = powerUp ? powerUp->GetTransform().Find("Hint") : nullptr;
    const auto* effect = hint ? hint->GetComponent<AReusableItem>() : nullptr;
    if (!effect || effect->IsActive()) return false;
    if (!_watchedSince) _watchedSince = _session.Now();
    return _session.Now() - *_watchedSince < kPatienceSeconds;
}

void Pilot::Watch() {
    _session.Release();
    _session.RunFrame();
}

/// Works the station by the input that it declares. Holding and tapping are both short holds, each of which is a tap
/// and, for a while, a hold; a swipe is a stroke across the screen, the other way each time, and steering the same
/// done slowly.
void Pilot::WorkStation(const Component& station) {
    const auto* miniGame = station.GetComponent<MiniGameBehaviour>();
    const MiniGameInput input = miniGame ? miniGame->input : MiniGameInput::Hold;
    _session.Release();
    _session.RunSeconds(0.07f);
    _session.Press(kHome * _session.ScreenSize());
    if (input == MiniGameInput::Swipe || input == MiniGameInput::Steer) {
        _strokeSide = -_strokeSide;
        const float reach = (input == MiniGameInput::Swipe ? kReach.x : kReach.x / 2) * _session.ScreenSize().x;
        for (float time = 0; time < 0.3f; time += _session.FrameSeconds()) {
            _session.Move(_session.Pointer() + Vector2(_strokeSide * reach * _session.FrameSeconds() / 0.3f, 0));
            _session.RunFrame();
        }
    } else {
        _session.RunSeconds(0.3f);
    }
    _lastProgress.time = _session.Now();
}

void Pilot::Fly(Hand& hand) {
    _hasFlown |= hand.IsALive() && hand.input.movement.z > 0;
    const Component* goal = ChooseGoal(hand);
    if (!goal) return Steer({});

    const Pose& pose = hand.Body().GetPose();
    const Vector3 offset = GoalPoint(*goal, pose.position) - pose.position;
    const auto isGoal = [&](const Ref<Component>& one) { return one.Get() == goal; };
    const bool isMoney = std::ranges::any_of(_money, isGoal) || std::ranges::any_of(_moneyGuns, isGoal);
    if (isMoney && Length(WithY(offset, 0)) < 1.5f) _passedMoney.emplace_back(goal);
    if (IsStalled(pose.position)) return BackOff(*goal);
    if (IsOverItsTarget(hand, *goal)) return TapToDrop();
    const Vector3 course = AvoidObstacles(hand, *goal, WithY(offset, 0));
    const float heading = SignedAngle(WithY(pose.Forward(), 0), course, kUp);
    const float turn = IsCircling(*goal, Length(WithY(offset, 0))) ? 0 : heading / kFullSteeringAngle;

    // It only dives for what lies low, and only from near by.
    const bool dives = !hand.joint.Holded() && Length(offset) < 12;
    const float height = dives ? std::min(kCruisingHeight, pose.position.y + offset.y + 1) : kCruisingHeight;
    const float climb =
        hand.joint.Holded() ? (IsDraggingAlongTheFloor(hand) ? 1 : 0) : Clamp(height - pose.position.y, -1.f, 1.f);
    Steer({Clamp(turn, -kHardestSteering, kHardestSteering), climb});
}

/// Whether a prop that the hand lets go of, carried over an enemy, would fall on them now: it judges where the prop
/// will be once its tap is done and it has fallen, going the way that the hand goes.
bool Pilot::IsOverItsTarget(const Hand& hand, const Component& target) const {
    constexpr float kTapAndFallSeconds = 0.5f, kOnTarget = 0.9f;
    const auto* prop = dynamic_cast<const ParaSacilma*>(hand.joint.Holded());
    if (!prop || !dynamic_cast<const Rigidbody*>(&target)) return false;
    const Vector3 landing = prop->GetTransform().Position() + hand.Body().Velocity() * kTapAndFallSeconds;
    return Length(WithY(landing - target.GetTransform().Position(), 0)) < kOnTarget;
}

/// A short touch that does not steer.
void Pilot::TapToDrop() {
    _session.Release();
    _session.RunFrame();
    _session.Press(kHome * _session.ScreenSize());
    _session.RunSeconds(0.1f);
    _session.Release();
    _session.RunFrame();
}

bool Pilot::IsCircling(const Component& goal, float distance) {
    const double now = _session.Now();
    // A goal that it has not made for in a while is a new one.
    std::erase_if(_approaches,
                  [&](const Approach& one) { return !one.goal || now - one.lastChosen > kCirclingSeconds; });
    auto approach = std::ranges::find(_approaches, &goal, [](const Approach& one) { return one.goal.Get(); });
    if (approach == _approaches.end()) approach = _approaches.insert(approach, {goal, distance, now, now});
    approach->lastChosen = now;
    const auto startAfresh = [&] {
        approach->distance = distance;
        approach->time = now;
    };
    if (distance < approach->distance - 1) startAfresh();
    if (_isStraightening)
        _isStraightening = distance < kTurningRoom;
    else
        _isStraightening = distance < kTurningRoom && now - approach->time > kCirclingSeconds;
    // Out there it starts afresh.
    if (_isStraightening && distance >= kTurningRoom - 1) startAfresh();
    return _isStraightening;
}

/// Whether a prop that hangs below the hand sinks into the floor, as it does when a skin keeps the hand low: the
/// hand is lifted until the prop is clear again.
bool Pilot::IsDraggingAlongTheFloor(const Hand& hand) {
    constexpr float kClear = 0.5f;
    const Component* held = hand.joint.Holded();
    if (!held || dynamic_cast<const HoldableCharacter*>(held)) return false;
    const Vector3 position = hand.Body().Position();
    const auto floor = Physics::Raycast({position, kDown}, kInfinity, Layers::Mask({"Ground"}), QueryTriggers::Ignore);
    return floor && held->GetTransform().Position().y < floor->point.y + kClear;
}

bool Pilot::IsStalled(Vector3 position) {
    if (Distance(position, _lastProgress.position) > 3) _lastProgress = {position, _session.Now()};
    return _session.Now() - _lastProgress.time > kStallSeconds;
}

/// Turns away, and tries the other goals before this one again.
void Pilot::BackOff(const Component& goal) {
    _givenUp = goal;
    for (float time = 0; time < 0.6f; time += _session.FrameSeconds()) Steer({kHardestSteering, 0});
    _lastProgress.time = _session.Now();
}

void Pilot::Survey() {
    _level = _session.Player();
    _hand = _level->GetComponentInChildren<Hand>(Inactive::Include);
    _finishers.clear();
    Collect<Station>(*_level, _finishers);
    Collect<Cactus>(*_level, _finishers);
    Collect<StickyWall>(*_level, _finishers);
    Collect<HighwayCPI>(*_level, _finishers);
    // A booth that picks a station for the enemy is brought enemies like a station.
    Collect<FunFair>(*_level, _finishers);
    _lastProgress.time = _session.Now();
    _pickups.clear();
    Collect<ChestKey>(*_level, _pickups);
    Collect<CollectableHealth>(*_level, _pickups);
    _placedWeapons.clear();
    Collect<AutoThrowable>(*_level, _placedWeapons);
    _props.clear();
    Collect<StationProp>(*_level, _props);
    _heap = _hand ? _hand->GetComponentInChildren<Stack>(Inactive::Include) : nullptr;
    _gates.clear();
    Collect<Multiplier>(*_level, _gates);
    _targets.clear();
    Collect<FestFinish>(*_level, _targets);
    _gatherers.clear();
    Collect<MultipleHold>(*_level, _gatherers);
    _killers.clear();
    Collect<KillCharacterOnCollision>(*_level, _killers);
    _droppers.clear();
    Collect<ParaSacilma>(*_level, _droppers);
    _cashMachines.clear();
    Collect<ATM>(*_level, _cashMachines);
    _money.clear();
    _moneyGuns.clear();
    _passedMoney.clear();
    for (Collider* collider : _level->GetComponentsInChildren<Collider>()) {
        const SceneObject& object = collider->GetSceneObject();
        if (object.HasTag(MoneyStackingWeapon::collectable_money_tag)) _money.emplace_back(collider);
        if (object.HasTag(MoneyGunCarryWeapon::collectable_money_gun_tag)) _moneyGuns.emplace_back(collider);
    }
}

/// With a heap on the hand: the gate of the next row that leaves the most, and then the target.
const Component* Pilot::ChooseGate(const Hand& hand) const {
    const auto* heap = _heap.As<Stack>();
    // Its count goes when the heap is thrown: from then on there is only the finale to watch.
    if (!heap || !heap->stackText || !heap->stackText->GetSceneObject().ActiveInHierarchy()) return nullptr;
    const Pose& pose = hand.Body().GetPose();
    const auto ahead = [&](const Component& thing) {
        return Dot(thing.GetTransform().Position() - pose.position, WithY(pose.Forward(), 0));
    };
    float row = kInfinity;
    for (const Ref<Component>& gate : _gates) {
        if (gate && ahead(*gate) > 1) row = std::min(row, ahead(*gate));
    }
    const Component* best = nullptr;
    int most = 0;
    const int count = LabelNumber(heap->stackText.Get());
    for (const Ref<Component>& gate : _gates) {
        if (!gate || ahead(*gate) < 1 || ahead(*gate) > row + 3) continue;
        const int after = AfterGate(gate.As<Multiplier>()->text ? gate.As<Multiplier>()->text->text : "", count);
        if (!best || after > most) best = gate.Get(), most = after;
    }
    if (best) return best;
    return Nearest(_targets, pose.position, nullptr);
}

std::vector<const Component*> Pilot::CourseMoney() const {
    // Once the gun that ends the collecting has been taken, the notes left over are only scenery.
    const auto isLeft = [this](const Ref<Component>& one) {
        return one && one->GetSceneObject().ActiveInHierarchy() &&
               std::ranges::none_of(_passedMoney,
                                    [&](const Ref<const Component>& passed) { return passed.Get() == one.Get(); });
    };
    std::vector<const Component*> money;
    if (!_moneyGuns.empty() && std::ranges::none_of(_moneyGuns, isLeft)) return money;
    for (const auto* list : {&_money, &_moneyGuns}) {
        for (const Ref<Component>& one : *list) {
            if (isLeft(one)) money.push_back(one.Get());
        }
    }
    return money;
}

const Component* Pilot::ChooseGoal(Hand& hand) const {
    const Vector3 position = hand.Body().Position();
    // A figure that has died in the hand (a car that met it) is finished: it makes for the next while it lets go.
    if (const auto* held = dynamic_cast<HoldableCharacter*>(hand.joint.Holded()); held && !held->IsDead())
        return Nearest(_finishers, position, _givenUp.Get());
    // Once the heap is thrown, it lets the finale play out.
    if (const Component* gate = ChooseGate(hand); gate || _heap) return gate;
    if (const Component* pickup = Nearest(_pickups, position, _givenUp.Get())) return pickup;
    if (hand.EquippedWeapon()) {
        if (const Component* money = Nearest(CourseMoney(), position, _givenUp.Get())) return money;
    }
    // A weapon that lies on the course is taken by flying into it, by a hand that carries none.
    if (!hand.EquippedWeapon()) {
        std::vector<const Component*> weapons;
        for (const Ref<Component>& weapon : _placedWeapons) {
            if (weapon && !weapon.As<AutoThrowable>()->IsTaken()) weapons.push_back(weapon.Get());
        }
        if (const Component* weapon = Nearest(weapons, position, _givenUp.Get())) return weapon;
    }
    // A hand with bills pays at a cash machine that has not been settled yet, by flying into it.
    if (const ATMHand* bills = ATMHand::Of(hand); bills && bills->HasBills()) {
        std::vector<const Component*> gates;
        for (const Ref<Component>& gate : _cashMachines) {
            if (gate && !gate.As<ATM>()->AtmSectionIsFinished()) gates.push_back(gate.Get());
        }
        if (const Component* gate = Nearest(gates, position, _givenUp.Get())) return gate;
    }
    // A prop that kills is fetched first, and then carried to the enemies.
    std::vector<const Component*> props;
    for (const Ref<Component>& prop : _props) {
        if (prop && prop.As<StationProp>()->CanBeHolded()) props.push_back(prop.Get());
    }
    const bool carriesAProp = dynamic_cast<StationProp*>(hand.joint.Holded());
    if (!carriesAProp) {
        if (const Component* prop = Nearest(props, position, _givenUp.Get())) return prop;
    }
    // A prop that picks up whoever it touches is fetched too, unless an enemy stands nearer, swept through the enemies
    // that do not hang from it yet, and then taken with its load to a finisher.
    const auto* gatherer = dynamic_cast<MultipleHold*>(hand.joint.Holded());
    const Component* enemy = NearestEnemy(gatherer, position);
    const auto distance = [&](const Component* one) {
        return one ? Distance(one->GetTransform().Position(), position) : kInfinity;
    };
    if (!gatherer && !carriesAProp) {
        const Component* prop = Nearest(_gatherers, position, _givenUp.Get());
        if (prop && distance(prop) <= distance(enemy)) return prop;
    }

    // A prop that is let go of over the enemies is fetched by a hand that holds nothing; one that carries a weapon,
    // which it took up on an enemy that it caught, uses that on the rest instead.
    if (!hand.joint.Holded() && !hand.EquippedWeapon()) {
        if (const Component* prop = Nearest(_droppers, position, _givenUp.Get())) return prop;
    }

    if (!gatherer) return enemy;
    // Its load goes where whoever touches it dies, where the level has such a place, once that is nearer than the next
    // enemy to pick up.
    const Component* end = Nearest(_killers.empty() ? _finishers : _killers, position, _givenUp.Get());
    if (!enemy || (HasALoad(*gatherer) && distance(end) < distance(enemy))) return end;
    return enemy;
}

const Component* Pilot::NearestEnemy(const MultipleHold* gatherer, Vector3 position) const {
    std::vector<const Rigidbody*> hips;
    if (const auto* enemies = CharacterData::GetForPlayer(*_level).GetCharacters(kEnemyTeam)) {
        for (const Ref<HoldableCharacter>& enemy : *enemies) {
            if (!enemy || !enemy->CanBeHolded()) continue;
            if (gatherer && gatherer->LimbOf(*enemy)) continue;
            hips.push_back(&enemy->bodyReferences.Hip());
        }
    }
    return Nearest(hips, position, _givenUp.Get());
}

bool Pilot::HasALoad(const MultipleHold& gatherer) const {
    const auto* enemies = CharacterData::GetForPlayer(*_level).GetCharacters(kEnemyTeam);
    return enemies && std::ranges::any_of(*enemies, [&](const Ref<HoldableCharacter>& enemy) {
               return enemy && !enemy->IsDead() && gatherer.LimbOf(*enemy);
           });
}

/// The free direction that is closest to `offset`.
Vector3 Pilot::AvoidObstacles(const Hand& hand, const Component& goal, Vector3 offset) const {
    constexpr float kClearance = 1.6f, kLookAhead = 9;
    const auto isInTheWay = [&](const RaycastHit& hit) {
        return hit.distance > 0 && !hit.collider->GetTransform().IsChildOf(goal.GetTransform());
    };
    for (const float angle : {0, 25, -25, 50, -50, 80, -80, 120, -120}) {
        const Vector3 course = Euler(0, angle, 0) * offset;
        const auto hits = Physics::SphereCastAll({WithY(hand.Body().Position(), kCruisingHeight - 1), course},
                                                 kClearance, std::min(kLookAhead, Length(offset)),
                                                 Layers::Mask({"Default", "Ground"}), QueryTriggers::Ignore);
        if (std::ranges::none_of(hits, isInTheWay)) return course;
    }
    return offset;
}

void Pilot::Steer(Vector2 steering) {
    const Vector2 screen = _session.ScreenSize();
    const Vector2 next = _session.Pointer() + steering * (kDragSpeed * screen.x * _session.FrameSeconds());
    if (!_session.IsPressed()) {
        _session.Press(kHome * screen);
    } else if (glm::any(glm::greaterThan(glm::abs(next / screen - kHome), kReach))) {
        _session.Release();
    } else {
        _session.Move(next);
    }
    _session.RunFrame();
}

}  // namespace Varkel::Playtest
