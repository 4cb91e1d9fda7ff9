// A template's components name the states and parameters of their animators, and a name that its animator lacks
// would only show when it first plays. Once the whole template is read, each name is looked up in its animator: the
// one that the record holding it refers to, or that an enclosing record does. A record that refers to no animator,
// such as a station's, which names states of the figure it takes, is left alone, and so is one that leaves an animator
// for its code to find.

#include <algorithm>
#include <unordered_map>

#include "platform/animation/animator.h"
#include "platform/assets/template_loader.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

using Animators = std::vector<const Animator*>;

/// Whether a value of `type` can hold an `AnimatorId`, so that long lists of numbers are not walked.
bool MayHoldNames(const TypeInfo& type) {
    static std::unordered_map<const TypeInfo*, bool> known;
    if (const auto found = known.find(&type); found != known.end()) return found->second;
    known[&type] = false;  // A record that contains itself.
    bool result = false;
    switch (type.kind) {
        case TypeKind::Record:
            result = &type == &TypeOf<AnimatorId>() || std::ranges::any_of(type.fields, [](const FieldInfo& field) {
                return field.isStored && MayHoldNames(field.type());
            });
            break;
        case TypeKind::List:
        case TypeKind::Map: result = MayHoldNames(type.element()); break;
        case TypeKind::Nullable: result = true; break;  // It may hold a derived record.
        default: break;
    }
    return known[&type] = result;
}

bool Has(const Animator& animator, AnimatorId id) {
    const AnimatorController* controller = animator.Controller();
    if (!controller || controller->FindParameter(id) != AnimatorController::kNone) return true;
    return std::ranges::any_of(controller->layers, [&](const AnimatorController::Layer& layer) {
        return layer.FindState(id) != AnimatorController::kNone;
    });
}

/// The animators that the record's own stored fields refer to, and whether they are all that its names may belong to:
/// an animator left empty in the file is found in code, as the one on the component's object, say.
struct RecordAnimators {
    Animators animators;
    bool hasAnimatorFields = false;
    bool isComplete = true;
};

RecordAnimators AnimatorsOf(const Instance& record) {
    RecordAnimators result;
    for (const FieldInfo& field : record.type->fields) {
        const TypeInfo& type = field.type();
        if (!field.isStored || type.kind != TypeKind::ObjectRef || !type.element().Is(Animator::StaticType())) continue;
        result.hasAnimatorFields = true;
        const Object* target = static_cast<const ObjectId*>(field.Of(record.address).address)->Find();
        if (const auto* animator = dynamic_cast<const Animator*>(target)) {
            result.animators.push_back(animator);
        } else {
            result.isComplete = false;
        }
    }
    return result;
}

/// `animators` is empty where the animator of a name is not known.
void CheckName(const TemplateLoader& loader, const AnimatorId& id, const Animators& animators) {
    const Json* place = loader.PlaceOf(&id);
    if (!place || animators.empty()) return;
    if (std::ranges::any_of(animators, [&](const Animator* animator) { return Has(*animator, id); })) return;
    place->Fail(fmt::format("the animator of \"{}\" has no state or parameter '{}'",
                            animators.front()->GetSceneObject().Path(), id.ToString()));
}

void Walk(const TemplateLoader& loader, const Instance& value, const Animators& outer) {
    if (!value.address || !MayHoldNames(*value.type)) return;
    const TypeInfo& type = *value.type;
    switch (type.kind) {
        case TypeKind::Record: {
            if (&type == &TypeOf<AnimatorId>())
                return CheckName(loader, *static_cast<AnimatorId*>(value.address), outer);
            const RecordAnimators own = AnimatorsOf(value);
            const Animators inner = !own.hasAnimatorFields ? outer : own.isComplete ? own.animators : Animators();
            for (const FieldInfo& field : type.fields) {
                if (field.isStored) Walk(loader, field.Of(value.address), inner);
            }
            return;
        }
        case TypeKind::List:
            for (std::size_t i = 0; i < type.list.size(value.address); ++i)
                Walk(loader, {&type.element(), type.list.at(value.address, i)}, outer);
            return;
        case TypeKind::Map:
            for (std::size_t i = 0; i < type.map.size(value.address); ++i)
                Walk(loader, {&type.element(), type.map.valueAt(value.address, i)}, outer);
            return;
        case TypeKind::Nullable: return Walk(loader, type.nullable.get(value.address), outer);
        default: return;
    }
}

void CheckAnimatorNames(const TemplateLoader& loader, Component& component) {
    Walk(loader, component.Reflect(), {});
}

const TemplateCheck kAnimatorNames(&CheckAnimatorNames);

}  // namespace
}  // namespace Varkel
