#pragma once

// Marks and field annotations for editing tools. The game reads none of them.

#include <string>

#include "platform/scene/behaviour.h"

namespace Varkel {

class DeactivateDisableOnEditor : public Behaviour {
    VARKEL_TYPE(DeactivateDisableOnEditor, Behaviour);
};

class TemporaryEditorObjects : public Behaviour {
    VARKEL_TYPE(TemporaryEditorObjects, Behaviour);
};

/// Links an object in the scene to the element and the editor that a tool shows for it.
class OnEditorSelectNotifier : public Behaviour {
    VARKEL_TYPE(OnEditorSelectNotifier, Behaviour);

    Event<> onSelect;
    std::shared_ptr<void> editableElement;
    std::shared_ptr<void> editor;
};

/// The field may only refer to something that implements an interface.
struct InterfaceConstraintAttribute {
    const TypeInfo* interfaceType = nullptr;
    std::string referenceField;
};

/// The field refers to a component of the same object.
struct OwnComponentAttribute {
    explicit OwnComponentAttribute(bool findAutomatically) : findAutomatically(findAutomatically) {}
    OwnComponentAttribute(const TypeInfo& type, bool findAutomatically)
        : type(&type), findAutomatically(findAutomatically) {}

    const TypeInfo* type = nullptr;
    bool findAutomatically;
};

/// The field is picked from the assets with a label.
struct LabelPickerAttribute {
    std::string label;
    bool allowSceneObjects = false;
    const TypeInfo* type = nullptr;
};

/// The field's number is a layer, a set of layers, or a team.
struct LayerAttribute {};
struct LayerMaskAttribute {};
struct TeamAttribute {};

}  // namespace Varkel
