/*
 * Builds a page of switches from the components found in the scene and can lay a frame time
 * readout over the game. The first Prepare creates the rows and wires the buttons, and later ones
 * just log the device's memory and graphics again. Each row keeps its own on or off state in its
 * click handler and passes it to the action given to AddRow. The readout sits on the game
 * context's object instead of the page, so hiding the page does not hide it.
 */
#include "control/debug/fps_test.h"

#include "flow/context/game_context.h"
#include "flow/menus/menu_helpers.h"
#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene.h"
#include "platform/services/device_info.h"
#include "platform/ui/debug/debug_gui.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {
namespace {

/// The share of each frame's time in the figure shown.
constexpr float kSmoothing = 0.1f;

/// Handles, since the components of a level go with it.
using Components = std::vector<Ref<Component>>;

OrderedMap<std::string, Components> FindSwitchablesByType() {
    OrderedMap<std::string, Components> found;
    for (Component* component : Scene::FindAll<Component>()) {
        // Behaviours, animators and lights are the kinds that get a row; any other component is
        // passed over.
        if (dynamic_cast<Behaviour*>(component) || dynamic_cast<Animator*>(component) ||
            dynamic_cast<Light*>(component)) {
            found[component->GetType().fullName].emplace_back(component);
        }
    }
    return found;
}

}  // namespace

VARKEL_FIELDS(FpsTest, fpsHideShowButton, closeButton, enableDisableButtonRef, itemParent, materialsToReplaceShader,
              basicShaderReferenceMaterial, fpsEnabled);
VARKEL_FIELDS(FpsTest::FpsShow);

void FpsTest::Prepare(GameContext& context) {
    // The old handle is null the first time, which is what keeps a second showing from adding
    // every row again.
    if (!std::exchange(_context, context)) {
        AddBehaviourRows();
        if (basicShaderReferenceMaterial && !materialsToReplaceShader.empty()) {
            AddRow("convert all materials to basic", [this](bool enabled) {
                // Switching this row back on does nothing, since the replaced shaders are not
                // remembered.
                if (!enabled) ConvertAllToBasic();
            });
        }
        Wire(closeButton, this, &FpsTest::CloseAction);
        Wire(fpsHideShowButton, this, &FpsTest::ToggleMonitor);
        LabelMonitorButton();
    }
    const DeviceInfo& device = Engine::Get<DeviceInfo>();
    Log::Info("system memory size: {}\nsystem graphics memory size: {}\nsystem graphics device name: {}\n",
              device.systemMemorySize, device.graphicsMemorySize, device.graphicsDeviceName);
}

void FpsTest::AddBehaviourRows() {
    const OrderedMap<std::string, Components> byType = FindSwitchablesByType();
    for (const auto& [type, components] : byType) {
        AddRow(type, [components = components](bool enabled) {
            for (const Ref<Component>& component : components) {
                // A level's components may be gone by the time of the click, so each handle is
                // tested first.
                if (component) component->SetEnabled(enabled);
            }
        });
    }
    const Components* lights = byType.Find(Light::StaticType().fullName);
    if (!lights) return;
    // The list is copied because byType ends with this method, while the row's handler lives on.
    // Switching on gives every light hard shadows, whatever it had before.
    AddRow("Shadows", [lights = *lights](bool enabled) {
        for (const Ref<Component>& component : lights) {
            if (auto* light = component.As<Light>()) light->shadows = enabled ? LightShadows::Hard : LightShadows::None;
        }
    });
}

void FpsTest::AddRow(const std::string& name, std::function<void(bool enabled)> apply) {
    SceneObject& row = Instantiate(*enableDisableButtonRef, itemParent.Get());
    row.SetName(name);
    row.SetActive(true);
    // Moving the row to the top on each change keeps the last one used in sight. It also means
    // that the rows first appear in reverse order of creation, with the shading switch above the
    // shadows and the types below.
    const auto show = [&row, name](bool enabled) {
        row.GetComponentInChildren<Label>(Inactive::Include)->text = (enabled ? "Disable " : "Enable ") + name;
        row.GetTransform().SetSiblingIndex(0);
    };
    show(true);
    // The handler starts from enabled, so the first click applies false and the label then offers
    // to enable.
    row.GetComponent<Button>()->onClick.Add(&row, [apply, show, enabled = true]() mutable {
        enabled = !enabled;
        apply(enabled);
        show(enabled);
    });
}

// Destroys every child of itemParent, so nothing but rows should be kept there. A later Prepare
// does not bring them back.
void FpsTest::Clear() const {
    for (const Transform* row : itemParent->Children()) row->GetSceneObject().Destroy();
}

void FpsTest::ConvertAllToBasic() const {
    // A material shared by several renderers is listed more than once, which does no harm as
    // converting it only sets the same shader.
    std::vector<Ref<Material>> materials;
    for (const Renderer* renderer : Scene::FindAll<Renderer>(Inactive::Include)) {
        std::ranges::copy(renderer->materials, std::back_inserter(materials));
    }
    materials.emplace_back(Material::Default());
    for (const std::string& path : Assets::List("materials")) {
        materials.emplace_back(Assets::As<Material>(Assets::LoadObject(path)));
    }
    ConvertToBasic(materials);
}

void FpsTest::ConvertToBasic(const std::vector<Ref<Material>>& materials) const {
    // Taken first, since the examples themselves may be among the converted.
    std::vector<Shading> replaced;
    // Every example must be set, as it is read unchecked, whereas empty entries in materials are
    // skipped below.
    for (const Ref<Material>& example : materialsToReplaceShader) replaced.push_back(example->GetShading());
    for (const Ref<Material>& material : materials) {
        if (material && std::ranges::count(replaced, material->GetShading()) > 0) {
            material->shader = basicShaderReferenceMaterial->shader;
        }
    }
}

void FpsTest::ToggleMonitor() {
    fpsEnabled = !fpsEnabled;
    LabelMonitorButton();
    // The monitor is created on first use and afterwards switched on and off, so there is at most
    // one.
    if (auto* monitor = _context->GetComponent<FpsShow>()) return monitor->SetEnabled(fpsEnabled);
    _context->GetSceneObject().AddComponent<FpsShow>();
}

void FpsTest::LabelMonitorButton() const {
    fpsHideShowButton->GetComponentInChildren<Label>(Inactive::Include)->text = fpsEnabled ? "Hide FPS" : "Show FPS";
}

void FpsTest::FpsShow::OnEnable() {
    Engine::Get<DebugGui>().onGui.Add(this, &FpsShow::Draw);
}

void FpsTest::FpsShow::OnDisable() {
    Engine::Get<DebugGui>().onGui.Remove(this, &FpsShow::Draw);
}

void FpsTest::FpsShow::OnFrame() {
    // Moves a tenth of the way to the newest frame time. From 0 with steady 20 ms frames it reads
    // 2 ms, then 3.8 ms, and closes in on 20. Unscaled time keeps slow motion out of the figure.
    deltaTime += (Time::UnscaledDelta() - deltaTime) * kSmoothing;
}

std::string FpsTest::FpsShow::Text() const {
    // A deltaTime of 0.02 gives 20.0 ms and 50 fps.
    return Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, 1 / deltaTime);
}

void FpsTest::FpsShow::Draw(DebugGui& gui) const {
    const Screen& screen = Engine::Get<Screen>();
    // Two percent of the height in whole pixels: 1920 gives 38. The label below is exactly one
    // such line high.
    gui.fontSize = static_cast<float>(screen.Height() * 2 / 100);
    gui.Label({0, 0, static_cast<float>(screen.Width()), gui.fontSize}, Text());
}

}  // namespace Varkel::Kolvark
