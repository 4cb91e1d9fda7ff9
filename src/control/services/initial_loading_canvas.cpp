/*
 * Picks a layout once at creation, then shows the loading group's progress on each frame until the
 * group ends.
 */
#include "control/services/initial_loading_canvas.h"

#include "core/loading/async_operation_group.h"
#include "platform/reflect/describe.h"
#include "platform/services/grindle.h"
#include "platform/ui/widgets/image.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(InitialLoadingCanvas, progressImage, v1, v2, remote_loading_type);

void InitialLoadingCanvas::OnCreate() {
    const bool isFirst = Grindle::GetRemoteInt(remote_loading_type, 0) == 0;
    v1->SetActive(isFirst);
    v2->SetActive(!isFirst);
}

void InitialLoadingCanvas::HandleLoading(AsyncOperationGroup& group) {
    // Shared ownership keeps the group alive while the frames read it.
    _group = group.shared_from_this();
    group.OnCompleted.Add(this, [this](AsyncOperationGroup&) { Hide(); });
    GetSceneObject().SetActive(true);
}

void InitialLoadingCanvas::OnFrame() {
    if (!_group) return;
    // Checked besides the event, so a group that had already finished before the subscription
    // still hides the screen.
    if (_group->Status() != LoadStatus::None) return Hide();
    if (progressImage) progressImage->fillAmount = _group->Progress();
}

}  // namespace Varkel::Kolvark
