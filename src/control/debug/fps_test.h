#pragma once

#include "control/debug/debug_screen.h"

namespace Varkel {
class Button;
class DebugGui;
class Material;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Finds out what costs frame time: it has a switch for each kind of behaviour that was running when it was first
/// opened, one for shadows and one for shading.
class FpsTest : public DebugScreen {
    VARKEL_TYPE(FpsTest, DebugScreen);

    /// Writes the smoothed frame time in the corner of the screen.
    class FpsShow : public Behaviour {
        VARKEL_TYPE(FpsShow, Behaviour);

        /// Seconds.
        float deltaTime = 0;

        std::string Text() const;

    private:
        void OnEnable() override;
        void OnDisable() override;
        void OnFrame() override;
        void Draw(DebugGui& gui) const;
    };

    Ref<Button> fpsHideShowButton;
    Ref<Button> closeButton;
    /// A button with a label on or below it, copied under `itemParent` for each switch.
    Ref<SceneObject> enableDisableButtonRef;
    Ref<Transform> itemParent;
    /// Whatever is shaded like one of these can be given the shader of the basic material, for good.
    std::vector<Ref<Material>> materialsToReplaceShader;
    Ref<Material> basicShaderReferenceMaterial;
    bool fpsEnabled = false;

    void Prepare(GameContext& context) override;
    void CloseAction() const { Hide(); }
    /// Destroys the rows.
    void Clear() const;
    void ConvertToBasic(const std::vector<Ref<Material>>& materials) const;

private:
    void AddBehaviourRows();
    void AddRow(const std::string& name, std::function<void(bool enabled)> apply);
    void ConvertAllToBasic() const;
    void ToggleMonitor();
    void LabelMonitorButton() const;

    Ref<GameContext> _context;
};

}  // namespace Varkel::Kolvark
