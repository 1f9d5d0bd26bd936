#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/renderer.h"
#include "tools/gui/dear_imgui.h"

namespace wc {

enum class GuiFont { kBody, kSmall, kTitle };

// Dear ImGui's font atlas. Beyond Latin it holds only the characters that have been asked for: all of Hangul at three
// sizes would take a second and tens of megabytes.
class GuiFonts {
 public:
  // The text's characters can be drawn from the next `Refresh` on.
  void Cover(std::string_view text);

  // Between frames: builds the atlas anew if the scale or the characters have changed.
  void Refresh(float scale);

  ImFont* Font(GuiFont font) const { return ImGui::GetIO().Fonts->Fonts[static_cast<int>(font)]; }
  Texture* AtlasTexture(Renderer& renderer);

 private:
  std::set<ImWchar> characters_;
  float builtScale_ = 0;
  std::size_t builtCharacters_ = 0;
  std::unique_ptr<Texture> texture_;
};

}  // namespace wc
