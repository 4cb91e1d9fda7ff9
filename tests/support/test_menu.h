#pragma once

#include <gtest/gtest.h>

#include "platform/scene/transform.h"
#include "support/test_engine.h"
#include "support/test_pointer.h"

namespace Varkel {

/// An engine, a finger and one canvas. On the default screen a pixel is two canvas units, and (270, 480) the middle.
class MenuTest : public testing::Test {
protected:
    /// Shows a canvas with these members of "children", and runs a frame.
    void Show(std::string_view children) {
        root = engine.Spawn(R"({ "extends": "templates/ui/canvas", "children": {)" + std::string(children) + "} }");
        engine.RunFrame();
    }

    /// A component of the one object of that name.
    template <class T>
    T& Get(std::string_view name) const {
        const Ref<Transform> found = root->GetTransform().FindDescendant(name);
        return *Ref<T>(found->GetComponent<T>());
    }

    TestEngine engine;
    TestPointer finger{engine};
    Ref<SceneObject> root;
};

}  // namespace Varkel
