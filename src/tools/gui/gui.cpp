/*
 * Joins Dear ImGui to the game's input, frame demand and renderer. BeginFrame feeds input, settles
 * scale and fonts and opens a frame; widgets then add controls, stamps and names; EndFrame closes
 * it, compares a digest of the picture with the last one and asks for further frames as needed.
 * Draw replays the closed frame's draw data, where a sprite appears as a marked callback command
 * and so keeps its place between the other shapes. The stamps must live until the next BeginFrame,
 * as those commands point at them.
 */
#include "tools/gui/gui.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "engine/draw/camera.h"
#include "engine/draw/painter.h"
#include "engine/scene/frame_demand.h"
#include "tools/gui/theme.h"

namespace wc {
namespace {

constexpr Vec2 kLayoutSize{1280, 720};
constexpr float kScaleStep = 1 / 16.f;  // every new scale builds the fonts again
constexpr float kSmallestScale = 0.5f;
// What one input does may show only some frames later: a window is measured in its first frame and drawn after it.
constexpr int kFramesToSettle = 3;
// Dear ImGui's caret shows for this long in each period, and after a key for a while longer.
constexpr float kCaretPeriod = 1.2f;
constexpr float kCaretShown = 0.8f;

void DigestBytes(std::size_t& digest, const void* data, std::size_t bytes) {
  digest = digest * 31 + std::hash<std::string_view>()({static_cast<const char*>(data), bytes});
}

// Field by field, since the padding between them holds anything.
void Digest(std::size_t& digest, const auto&... fields) { (DigestBytes(digest, &fields, sizeof(fields)), ...); }

// The tighter side of the window decides, rounded down to a sixteenth: 1366 by 768 gives about
// 1.067, hence 1.0625. A window of 600 by 300 would come to 0.375 and gets 0.5.
float ScaleFor(Vec2 windowSize) {
  const Vec2 share = windowSize / kLayoutSize;
  return std::max(std::floor(std::min(share.x, share.y) / kScaleStep) * kScaleStep, kSmallestScale);
}

Pixel Premultiplied(ImU32 color) {
  const unsigned alpha = color >> IM_COL32_A_SHIFT & 255;
  const auto channel = [&](int shift) { return static_cast<std::uint8_t>((color >> shift & 255) * alpha / 255); };
  return {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT), std::uint8_t(alpha)};
}

// Marks the commands of a draw list that stand for a sprite.
void StampMark(const ImDrawList*, const ImDrawCmd*) {}

}  // namespace

// context_ is declared before input_, whose constructor already writes to the context's key map.
Gui::Gui() : context_(ImGui::CreateContext(), ImGui::DestroyContext) {
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.ConfigWindowsMoveFromTitleBarOnly = true;
  // Lets a list pass 65536 vertices with 16-bit indices; DrawList adds each command's VtxOffset in
  // return.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
}

void Gui::BeginFrame(std::span<const InputEvent> events, Vec2 windowSize, float seconds) {
  for (const InputEvent& event : events) {
    fonts.Cover(event.text);
    input_.Queue(event);
  }
  framesSinceInput_ = input_.FeedFrame(windowSize.y) ? 0 : framesSinceInput_ + 1;
  if (const float scale = ScaleFor(windowSize); scale != scale_) ApplyTheme(scale_ = scale);
  // The atlas must not change within a frame, so this comes before NewFrame.
  fonts.Refresh(scale_);
  stamps_.clear();
  places_.clear();
  popupsAtStart_ = context_->OpenPopupStack.Size;
  ImGui::GetIO().DisplaySize = windowSize;
  // Dear ImGui asserts that time moves forward, so a step of zero becomes a millisecond.
  ImGui::GetIO().DeltaTime = std::max(seconds, 0.001f);
  ImGui::NewFrame();
}

void Gui::EndFrame() {
  ImGui::Render();
  FrameDemand& demand = FrameDemand::Get();
  if (const std::size_t picture = PictureDigest(); picture != lastPicture_) {
    lastPicture_ = picture;
    demand.MarkChanged();
  }
  // A frame that took input counts as 0, so it and the next two ask for another.
  if (input_.IsBusy() || framesSinceInput_ < kFramesToSettle) return demand.Ask();
  if (const std::optional<float> blink = UntilCaretBlinks()) demand.Ask(*blink);
}

std::size_t Gui::PictureDigest() const {
  std::size_t digest = 0;
  for (const ImDrawList* list : std::span(ImGui::GetDrawData()->CmdLists, ImGui::GetDrawData()->CmdListsCount)) {
    DigestBytes(digest, list->VtxBuffer.Data, list->VtxBuffer.size_in_bytes());
    DigestBytes(digest, list->IdxBuffer.Data, list->IdxBuffer.size_in_bytes());
    for (const ImDrawCmd& command : list->CmdBuffer) {
      // Not its callback's data: a stamp's points into this frame's stamps.
      Digest(digest, command.ClipRect.x, command.ClipRect.y, command.ClipRect.z, command.ClipRect.w, command.TextureId,
             command.VtxOffset, command.IdxOffset, command.ElemCount);
    }
  }
  // A stamp adds no vertices, so the buffers above do not show that it has changed.
  for (const Stamped& stamp : stamps_) {
    Digest(digest, stamp.sprite.data(), stamp.pivot.x, stamp.pivot.y, stamp.pixelsPerUnit, stamp.tint);
  }
  return digest;
}

std::optional<float> Gui::UntilCaretBlinks() const {
  const ImGuiInputTextState& field = context_->InputTextState;
  if (!ImGui::GetIO().ConfigInputTextCursorBlink || context_->ActiveId == 0 || context_->ActiveId != field.ID) {
    return std::nullopt;
  }
  // At 1.0 the caret is hidden and returns in 0.2 seconds; at 2.5 the phase is 0.1 and it hides in
  // 0.7.
  const float phase = field.CursorAnim <= kCaretShown ? field.CursorAnim : std::fmod(field.CursorAnim, kCaretPeriod);
  return (phase <= kCaretShown ? kCaretShown : kCaretPeriod) - phase;
}

void Gui::Stamp(Sprite sprite, Vec2 pivot, float pixelsPerUnit, Color tint) {
  if (!sprite) return;
  // The command keeps a pointer to the stamp, and a deque does not move its elements when more are
  // pushed.
  stamps_.push_back({std::move(sprite), pivot, pixelsPerUnit, Packed(tint)});
  ImGui::GetWindowDrawList()->AddCallback(StampMark, &stamps_.back());
}

void Gui::Name(std::string name, const Rect& place) {
  const bool isDisabled = context_->CurrentItemFlags & ImGuiItemFlags_Disabled;
  // With one popup open, a control in the main window has depth 0, less than 1, and is skipped;
  // one inside the popup has depth 1 and stays.
  const bool isBehindPopup = context_->BeginPopupStack.Size < std::max(context_->OpenPopupStack.Size, popupsAtStart_);
  const bool isBeingMeasured = context_->CurrentWindow->Hidden;
  if (!isDisabled && !isBehindPopup && !isBeingMeasured) places_[std::move(name)] = place;
}

void Gui::Draw(Painter& painter) {
  const ImDrawData* frame = ImGui::GetDrawData();
  if (!frame) return;
  for (const ImDrawList* list : std::span(frame->CmdLists, frame->CmdListsCount)) DrawList(*list, painter);
}

void Gui::DrawList(const ImDrawList& list, Painter& painter) {
  Renderer& renderer = painter.FlushedRenderer();
  vertices_.clear();
  for (const ImDrawVert& vertex : list.VtxBuffer)
    vertices_.push_back({vertex.pos, Premultiplied(vertex.col), vertex.uv});
  indices_.assign(list.IdxBuffer.begin(), list.IdxBuffer.end());
  for (const ImDrawCmd& command : list.CmdBuffer) {
    const Rect clip{{command.ClipRect.x, command.ClipRect.y}, {command.ClipRect.z, command.ClipRect.w}};
    if (command.UserCallback == StampMark) {
      DrawStamp(*static_cast<const Stamped*>(command.UserCallbackData), clip, painter);
    } else if (command.ElemCount > 0) {
      // The renderer checks every vertex that it is given, so it gets only the command's own.
      const std::span indices = std::span(indices_).subspan(command.IdxOffset, command.ElemCount);
      // For indices 8, 9 and 10 the span starts at VtxOffset + 8 and holds three vertices, and the
      // indices become 0, 1 and 2. Only the copy is rebased, so the draw list stays intact for
      // another Draw.
      const auto [first, last] = std::ranges::minmax(indices);
      for (int& index : indices) index -= first;
      const std::span vertices = std::span(vertices_).subspan(command.VtxOffset + first, last - first + 1);
      renderer.Draw({fonts.AtlasTexture(renderer), vertices, indices, clip});
    }
  }
}

void Gui::DrawStamp(const Stamped& stamp, const Rect& clip, Painter& painter) {
  const TextureSlot& slot = painter.Prepare(*stamp.sprite.data(), stamp.pixelsPerUnit / Camera::Get().PixelsPerUnit());
  if (!slot.texture) return;
  // The sprite's y points up and the window's down. Bounds from (-0.5, -0.25) to (0.5, 0.75) at
  // 100 pixels per unit with the pivot at (200, 200) have their top left at (150, 125).
  const Vec2 min = stamp.pivot + Vec2(slot.bounds.min.x, -slot.bounds.max.y) * stamp.pixelsPerUnit;
  const Vec2 size = slot.bounds.Size() * stamp.pixelsPerUnit;
  const auto corner = [&](Vec2 share) {
    return Vertex{min + size * share, Premultiplied(stamp.tint), slot.uv.min + slot.uv.Size() * share};
  };
  const Vertex corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
  constexpr int kTwoTriangles[] = {0, 1, 2, 0, 2, 3};
  painter.FlushedRenderer().Draw({slot.texture, corners, kTwoTriangles, clip});
}

}  // namespace wc
