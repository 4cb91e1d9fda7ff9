/*
 * Gathers log lines in a bounded queue and draws them in a window that fills the display. A
 * listener hands messages to `Collect`, while `DrawWindow` runs from the `onGui` event of the
 * debug widgets once `Show` has subscribed it. Both sides touch the queue, so a mutex guards it,
 * and drawing works on a copy taken by `Lines`.
 */
#include "platform/ui/debug/log_viewer.h"

#include <imgui.h>

#include "platform/reflect/describe.h"
#include "platform/ui/debug/debug_gui.h"

namespace Varkel {

namespace {

struct LevelLook {
    const char* name;
    ImU32 color;
};

/// By `Log::Level`.
constexpr LevelLook kLooks[] = {{"Info", IM_COL32(225, 232, 245, 255)},
                                {"Warnings", IM_COL32(255, 210, 63, 255)},
                                {"Errors", IM_COL32(255, 110, 120, 255)}};

}  // namespace

VARKEL_FIELDS(LogViewer);

void LogViewer::Initialize() {
    // Keeps the listener it already has, so `Show` can call this each time.
    if (_listener) return;
    _listener.emplace([this](Log::Level level, const std::string& message) { Collect(level, message); });
}

void LogViewer::Show() {
    Initialize();
    _shown = true;
    Engine::Get<DebugGui>().onGui.Renew(this, &LogViewer::DrawWindow);
}

std::vector<LogViewer::Line> LogViewer::Lines() const {
    const std::scoped_lock lock(_mutex);
    return {_lines.begin(), _lines.end()};
}

void LogViewer::Dispose() {
    _listener.reset();
    Component::Dispose();
}

void LogViewer::Collect(Log::Level level, const std::string& message) {
    Log::Print(level, message);  // The log stops printing by itself once it has a listener.
    const std::scoped_lock lock(_mutex);
    // At 500 lines the oldest makes way for the newest.
    if (_lines.size() == kMostLines) _lines.pop_front();
    _lines.push_back({level, message});
}

void LogViewer::DrawWindow(DebugGui&) {
    if (!_shown || !IsActiveAndEnabled()) return;
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {10, 10});
    ImGui::Begin("Log", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);

    if (ImGui::Button("Close")) _shown = false;
    ImGui::SameLine();
    if (ImGui::Button("Clear")) {
        // The lock ends with this block: `DrawLines` takes the same mutex through `Lines`, and it
        // is not recursive.
        const std::scoped_lock lock(_mutex);
        _lines.clear();
    }
    for (size_t level = 0; level < _showsLevel.size(); ++level) {
        ImGui::SameLine();
        ImGui::Checkbox(kLooks[level].name, &_showsLevel[level]);
    }
    DrawLines();

    ImGui::End();
    ImGui::PopStyleVar();
}

void LogViewer::DrawLines() const {
    ImGui::BeginChild("Lines");
    for (const auto& [level, message] : Lines()) {
        if (!_showsLevel[size_t(level)]) continue;
        ImGui::PushStyleColor(ImGuiCol_Text, kLooks[size_t(level)].color);
        ImGui::TextWrapped("%s", message.c_str());
        ImGui::PopStyleColor();
        ImGui::Separator();
    }
    // Follows new lines while the view is at the bottom; once scrolled up, it stays where it is.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
    ImGui::EndChild();
}

}  // namespace Varkel
