/*
 * Runs one ImGui frame in the layout phase and turns its output into a canvas mesh, which
 * `DrawOverlay` draws afterwards. The context and its font texture are created on the first such
 * phase that has an `onGui` handler. The widget methods belong inside that handler, between
 * `NewFrame` and `Render`: buttons and text fields each open a window of their own, while labels
 * go straight to the foreground. Areas are measured from the top of the screen, but pointer
 * positions from the bottom, so these are flipped.
 */
#include "platform/ui/debug/debug_gui.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>
#include <algorithm>

#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas_system.h"
#include "platform/ui/draw/canvas_painter.h"
#include "platform/ui/draw/canvas_shader.h"
#include "platform/ui/text/font_library.h"

namespace Varkel {

namespace {

/// The size that the font is baked at; other sizes scale it.
constexpr float kBakedFontSize = 32;

CanvasVertex ToCanvasVertex(const ImDrawVert& vertex) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {.position = {vertex.pos.x, vertex.pos.y, 0},
            .uv = {vertex.uv.x, vertex.uv.y},
            .color = {color.x, color.y, color.z, color.w},
            .shape = {1, 1, 0, 0},
            .style = {CanvasVertex::kPicture, 0, 0}};
}

Texture& BakeFont(ImFontAtlas& fonts) {
    const std::filesystem::path file = FontLibrary::FileOf(FontLibrary::kDefaultFont);
    ImFontConfig config;
    config.SizePixels = kBakedFontSize;
    // Both branches bake at the same size, which the global font scale in `FeedInput` relies on.
    std::filesystem::exists(file) ? fonts.AddFontFromFileTTF(file.c_str(), kBakedFontSize)
                                  : fonts.AddFontDefault(&config);

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    fonts.GetTexDataAsAlpha8(&pixels, &width, &height);
    Texture& texture = New<Texture>(width, height, TextureFormat::Alpha8);
    // The atlas owns these pixels, so they are copied into the texture.
    std::copy_n(pixels, width * height, texture.Bytes().begin());
    texture.Apply();
    return texture;
}

}  // namespace

struct DebugGui::Context {
    // Members are initialised in the order of declaration: the context must exist before the font
    // is baked into its atlas.
    ImGuiContext* imgui = ImGui::CreateContext();
    Ref<Texture> font = BakeFont(*imgui->IO.Fonts);
    CanvasMesh mesh;

    Context() {
        // Without a file name ImGui does not save window states to disk.
        imgui->IO.IniFilename = nullptr;
        // The key map holds indices into `KeysDown`. The characters themselves serve as indices,
        // so `FeedInput` can set the same slots from typed text.
        imgui->IO.KeyMap[ImGuiKey_Backspace] = '\b';
        imgui->IO.KeyMap[ImGuiKey_Enter] = '\n';
        // ImGui's default minimum would enlarge the windows of small widgets beyond their area.
        imgui->Style.WindowMinSize = {1, 1};
        imgui->Style.FrameRounding = 6;
        imgui->Style.ScrollbarSize = 28;
    }
    ~Context() { ImGui::DestroyContext(imgui); }

    void BuildMesh(const ImDrawData& data) {
        mesh = {};
        CanvasPainter painter(mesh);
        std::vector<CanvasVertex> corners;
        for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
            for (const ImDrawCmd& command : list->CmdBuffer) {
                corners.clear();
                // Indices are resolved into plain corners, three to a triangle: a quad with 4
                // vertices and 6 indices becomes 6 corners.
                for (const ImDrawIdx index : std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                    corners.push_back(ToCanvasVertex(list->VtxBuffer[index]));
                }
                const ImVec4& clip = command.ClipRect;
                painter.state.clip = Rect::FromMinMax({clip.x, clip.y}, {clip.z, clip.w});
                painter.Polygons(corners, 3, font.Get());
            }
        }
    }
};

DebugGui::DebugGui() {
    Engine::Get<CanvasSystem>();  // Sources draw in the order they were added.
    Engine::Get<Graphics>().AddSource(*this);
}

DebugGui::~DebugGui() {
    Engine::Get<Graphics>().RemoveSource(*this);
}

void DebugGui::Label(const Rect& area, std::string_view text, Color color) {
    ImGui::GetForegroundDrawList()->AddText(nullptr, fontSize, {area.x, area.y}, PackColor(color), text.data(),
                                            text.data() + text.size(), area.width);
}

bool DebugGui::Button(const Rect& area, std::string_view text) {
    BeginWidget(area);
    // The text is copied because ImGui needs a terminating null, which a string view does not
    // promise.
    const bool clicked = ImGui::Button(std::string(text).c_str(), {area.width, area.height});
    ImGui::End();
    return clicked;
}

void DebugGui::TextField(const Rect& area, std::string& text) {
    BeginWidget(area);
    // The padding centres the line, since it counts above and below: an area 60 high with a font
    // of 40 gets 10 on each side.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {8, std::max(0.f, area.height - fontSize) / 2});
    ImGui::SetNextItemWidth(area.width);
    // The "##" hides the label. The same name can serve every field, since each is alone in its
    // window.
    ImGui::InputText("##text", &text);
    ImGui::PopStyleVar();
    ImGui::End();
}

bool DebugGui::Covers(Vector2 screenPosition) const {
    if (!_context) return false;
    const ImVec2 point(screenPosition.x, _context->imgui->IO.DisplaySize.y - screenPosition.y);
    return std::ranges::any_of(_context->imgui->Windows, [&](const ImGuiWindow* window) {
        // Only windows count, so labels do not cover anything.
        return window->Active && !window->Hidden && window->Rect().Contains(point);
    });
}

void DebugGui::Run(Phase phase) {
    if (phase != Phase::Layout || (!_context && !onGui)) return;
    if (!_context) _context = std::make_unique<Context>();

    FeedInput();
    ImGui::NewFrame();
    fontSize = kDefaultFontSize;
    // Counting anew each frame gives the nth widget the same window name, by which ImGui carries
    // focus and presses over between frames. A handler that changes the order of its widgets
    // shifts that state to others.
    _widgetCount = 0;
    // A failing handler must not skip `Render`, which has to close the frame; widgets finished
    // before the exception are still drawn.
    try {
        onGui(*this);
    } catch (const std::exception& error) {
        Log::Error("{} (in a debug screen)", error.what());
    }
    ImGui::Render();
    _context->BuildMesh(*ImGui::GetDrawData());
}

void DebugGui::FeedInput() {
    const Input& input = Engine::Get<Input>();
    const Vector2 screen = Engine::Get<Screen>().Size();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {screen.x, screen.y};
    // ImGui requires a time step above zero, so a frame without elapsed time gets a tiny one.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    io.FontGlobalScale = kDefaultFontSize / kBakedFontSize;
    io.MousePos = {input.PointerPosition().x, screen.y - input.PointerPosition().y};
    // Even a press that is over within the frame is shown for one.
    io.MouseDown[0] = input.PointerHeld() || input.PointerWentDown();
    for (const char key : {'\b', '\n'}) io.KeysDown[size_t(key)] = input.TypedText().find(key) != std::string::npos;
    io.AddInputCharactersUTF8(input.TypedText().c_str());
}

// Leaves the window open, so each caller has to finish with `ImGui::End`.
void DebugGui::BeginWidget(const Rect& area) {
    ImGui::SetNextWindowPos({area.x, area.y});
    ImGui::SetNextWindowSize({area.width, area.height});
    // Lets the widget fill its window to the edges. `Begin` takes the padding over, so it can be
    // popped right after.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::Begin(fmt::format("widget {}", _widgetCount++).c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoFocusOnAppearing);
    ImGui::PopStyleVar();
    // This multiplies the global scale: 32 * (default / 32) * (fontSize / default) comes to
    // `fontSize` pixels.
    ImGui::SetWindowFontScale(fontSize / kDefaultFontSize);
}

void DebugGui::DrawOverlay(const View& view) {
    // ImGui's y grows downwards, so the area starts at the full height and has a negative one,
    // which turns the picture upright.
    if (_context) Engine::Get<CanvasShader>().DrawFlat(_context->mesh, {0, view.size.y, view.size.x, -view.size.y});
}

}  // namespace Varkel
