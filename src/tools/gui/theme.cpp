/*
 * Builds a complete Dear ImGui style from the theme's colours and a scale, and installs it in one
 * assignment.
 */
#include "tools/gui/theme.h"

#include "tools/gui/dear_imgui.h"

namespace wc {

void ApplyTheme(float scale) {
  using namespace theme;
  // Starts from a fresh style, since ScaleAllSizes multiplies in place: scaling the current one by
  // 1.5 twice would give 2.25.
  ImGuiStyle style;
  style.WindowPadding = {12, 10};
  style.FramePadding = {8, 4};
  style.ItemSpacing = {6, 5};
  style.ItemInnerSpacing = {6, 4};
  style.WindowRounding = style.ChildRounding = 10;
  style.FrameRounding = style.PopupRounding = style.GrabRounding = 6;
  style.ChildBorderSize = 0;
  style.ScrollbarSize = 12;
  style.DisabledAlpha = 0.35f;
  // Must follow the sizes, which are given for scale 1. Results round down: at 1.25 a padding of
  // 12 by 10 becomes 15 by 12.
  style.ScaleAllSizes(scale);

  // Parts that no call names keep the default colour.
  const auto paint = [&style](Color color, std::initializer_list<ImGuiCol> parts) {
    for (const ImGuiCol part : parts) style.Colors[part] = color;
  };
  paint(kText, {ImGuiCol_Text});
  paint(kCaption, {ImGuiCol_TextDisabled});
  paint(kPanel, {ImGuiCol_WindowBg, ImGuiCol_ChildBg, ImGuiCol_PopupBg});
  paint(kField, {ImGuiCol_FrameBg, ImGuiCol_ScrollbarBg});
  paint(kControl, {ImGuiCol_Button, ImGuiCol_Header, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive,
                   ImGuiCol_Separator, ImGuiCol_TitleBg, ImGuiCol_TitleBgActive});
  paint(kHover, {ImGuiCol_ButtonHovered, ImGuiCol_HeaderHovered, ImGuiCol_Border, ImGuiCol_ScrollbarGrab});
  paint(kChosen, {ImGuiCol_ButtonActive, ImGuiCol_HeaderActive, ImGuiCol_SliderGrab, ImGuiCol_SliderGrabActive,
                  ImGuiCol_ScrollbarGrabHovered, ImGuiCol_ScrollbarGrabActive});
  paint(kGold, {ImGuiCol_CheckMark, ImGuiCol_NavHighlight});
  paint(kChosen.WithAlpha(0.6f), {ImGuiCol_TextSelectedBg});
  paint(kField.WithAlpha(0.7f), {ImGuiCol_ModalWindowDimBg});
  ImGui::GetStyle() = style;
}

}  // namespace wc
