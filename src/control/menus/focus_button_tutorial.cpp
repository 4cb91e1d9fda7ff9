/*
 * Lays four panels around a button so that only a hole of its size stays open to sight and touch.
 * Initialize creates the overlay canvas in front of the main camera, adds the panels and places
 * them through Update. Each later Update works out the button's position, size and turn afresh in
 * the overlay's units. _instance tells whether there is an overlay: DisableTutorial clears it, and
 * Update does nothing without it.
 */
#include "control/menus/focus_button_tutorial.h"

#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/widgets/image.h"

namespace Varkel::Kolvark {
namespace {

/// The panels span this many screens, so that they still cover the corners when they turn with the button.
constexpr float kCoverage = 3;

}  // namespace

VARKEL_FIELDS(FocusButtonTutorialCanvas, canvas, buttonReferenceTransform);
VARKEL_FIELDS(FocusButtonTutorial, tutorialCanvas, panelColor, panelMaterial);

Vector3 FocusButtonTutorial::RotateAroundPoint(Vector3 point, Vector3 pivot, Quaternion rotation) {
    // Shifts the pivot to the origin, turns, and shifts back: (12, 0) turned a quarter about (10,
    // 0) lands on (10, 2).
    return rotation * (point - pivot) + pivot;
}

Canvas* FocusButtonTutorial::FindCanvas(const RectTransform& element) {
    return element.GetTransform().Root().GetComponent<Canvas>();
}

void FocusButtonTutorial::Initialize(RectTransform& target) {
    DisableTutorial();
    _targetRectTransform = target;
    _instance = Instantiate(*tutorialCanvas);
    Canvas& canvas = *_instance->canvas;
    const Canvas* below = FindCanvas(target);
    canvas.mode = Canvas::Mode::Camera;
    canvas.worldCamera = Camera::Main();
    // The overlay shares the plane of the button's canvas; 1 serves when the button's root object
    // has no canvas.
    canvas.planeDistance = below ? below->planeDistance : 1;

    _leftPanel = AddPanel("leftPanel");
    _rightPanel = AddPanel("rightPanel");
    _bottomPanel = AddPanel("bottomPanel");
    _topPanel = AddPanel("topPanel");
    Update();
}

RectTransform& FocusButtonTutorial::AddPanel(const char* name) const {
    SceneObject& panel = SceneObject::Create(name, &_instance->GetTransform());
    // Puts the panel ahead of the canvas's existing children in sibling order, so that it does not
    // cover them.
    panel.GetTransform().SetSiblingIndex(0);
    RectTransform& rect = panel.AddComponent<RectTransform>();
    Image& image = panel.AddComponent<Image>();
    image.color = panelMaterial ? panelColor * panelMaterial->color : panelColor;
    image.raycastTarget = true;
    return rect;
}

void FocusButtonTutorial::Update() {
    if (!_instance || !_targetRectTransform) return;
    // Both canvases ride on the camera, and are compared only once both have caught up with it.
    if (Canvas* below = _targetRectTransform->GetCanvas()) below->Refresh();
    _instance->canvas->Refresh();

    const Transform& overlay = _instance->GetTransform();
    const Transform& button = _targetRectTransform->GetTransform();
    const Vector2 screen = RectTransform::Of(*_instance).Size();
    // Viewport coordinates run from 0 to 1, so taking off a half measures from the middle of the
    // screen: 0.75 on a width of 1080 gives 270.
    const Vector2 centre = (Vector2(Camera::Main()->WorldToViewportPoint(button.Position())) - 0.5f) * screen;
    // Dividing the scales turns the button's size into overlay units: a width of 200 at scale
    // 0.02, under an overlay at 0.01, counts as 400, so half is 200.
    const Vector2 half = _targetRectTransform->Size() * Vector2(button.LossyScale() / overlay.LocalScale()) / 2.f;
    const Quaternion turn = Euler(0, 0, EulerAngles(Inverse(overlay.Rotation()) * button.Rotation()).z);
    _instance->buttonReferenceTransform->SetAnchoredPosition(centre);

    // Takes a panel's bounds as if the button were upright, then swings the panel's middle about
    // the button and gives it the same turn, which keeps the four edges flush.
    const auto place = [&](RectTransform& panel, Vector2 min, Vector2 max) {
        panel.SetSizeDelta(max - min);
        panel.SetAnchoredPosition(Vector2(RotateAroundPoint(ToVector3((min + max) / 2.f), ToVector3(centre), turn)));
        panel.GetTransform().SetLocalRotation(turn);
    };
    const Vector2 low = centre - half, high = centre + half, reach = screen * kCoverage / 2.f;
    // The side panels are only as tall as the button, and the other two fill the full width below
    // and above. They meet without overlapping, so a translucent colour is not laid on twice.
    place(*_leftPanel, {-reach.x, low.y}, {low.x, high.y});
    place(*_rightPanel, {high.x, low.y}, {reach.x, high.y});
    place(*_bottomPanel, {-reach.x, -reach.y - half.y}, {reach.x, low.y});
    place(*_topPanel, {-reach.x, high.y}, reach);
}

void FocusButtonTutorial::DisableTutorial() {
    // The panels are children of the overlay and go with it.
    if (_instance) _instance->GetSceneObject().Destroy();
    _instance = nullptr;
}

}  // namespace Varkel::Kolvark
