/*
 * Reads authored calls from content and makes them by method name through reflection. Names are
 * checked on reading, so a wrong one fails then and not when the event fires.
 */
#include "platform/scene/callback_list.h"

#include "platform/assets/content_reader.h"
#include "platform/scene/component.h"

namespace Varkel {
namespace {

bool Understands(const Object& target, std::string_view method) {
    if (target.GetType().FindMethod(method)) return true;
    const auto* object = dynamic_cast<const SceneObject*>(&target);
    // A component is not itself a `SceneObject`, so the recursion ends one level down.
    return object &&
           std::ranges::any_of(object->Components(), [&](Component* part) { return Understands(*part, method); });
}

}  // namespace

VARKEL_FIELDS(CallbackList::Call, target, method, argument);
VARKEL_FIELDS(CallbackList, calls);

void CallbackList::Call::ReadContent(const Json& json, ContentReader& reader) {
    reader.ReadFields(json, *this);
    if (!target || !Understands(*target, method)) json.Fail("the target has no method \"" + method + "\"");
}

void CallbackList::ReadContent(const Json& json, ContentReader& reader) {
    reader.Read(json, calls);
}

void CallbackList::operator()() const {
    // Walks a copy, since a called method may change `calls`.
    for (const Call& call : std::vector(calls)) {
        // The target may have been destroyed since it was read.
        if (!call.target) continue;
        if (const MethodInfo* method = call.target->GetType().FindMethod(call.method)) {
            method->call(*call.target, call.argument);
        } else if (auto* object = call.target.As<SceneObject>()) {
            // Reached only when the object itself has no such method.
            object->SendMessage(call.method, call.argument);
        }
    }
    Event::operator()();
}

}  // namespace Varkel
