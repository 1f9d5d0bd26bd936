/*
 * Collects the characters that texts need and builds one font per GuiFont from them, with a Korean
 * face merged into a Latin one. Cover only records; Refresh rebuilds the atlas when something has
 * changed; AtlasTexture uploads it when it is first asked for after that.
 */
#include "tools/gui/gui_fonts.h"

#include <imgui_internal.h>

#include <algorithm>
#include <vector>

namespace wc {
namespace {

constexpr char kLatinFile[] = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr char kKoreanFile[] = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr int kKoreanFace = 1;
// Dear ImGui sizes a face by its line, of which this one's letters fill less.
constexpr float kKoreanScale = 1.08f;

constexpr float kLineHeights[] = {18, 15, 24};  // by GuiFont

}  // namespace

void GuiFonts::Cover(std::string_view text) {
  for (const char* at = text.begin(); at < text.end();) {
    unsigned character = 0;
    // At least one byte, so that the loop ends whatever the bytes are.
    at += std::max(ImTextCharFromUtf8(&character, at, text.end()), 1);
    if (character > 0xff) characters_.insert(character);
  }
}

void GuiFonts::Refresh(float scale) {
  // Characters are never removed, so an equal count means an equal set.
  if (scale == builtScale_ && characters_.size() == builtCharacters_) return;
  builtScale_ = scale;
  builtCharacters_ = characters_.size();
  texture_.reset();

  std::vector<ImWchar> ranges = {0x20, 0xff};
  // Each character is a range of its own, first and last alike, and the zero ends the list. The
  // atlas keeps only the pointer, so the vector must outlive Build.
  for (const ImWchar character : characters_) ranges.insert(ranges.end(), 2, character);
  ranges.push_back(0);

  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  atlas.Clear();
  ImFontConfig korean;
  korean.MergeMode = true;
  korean.FontNo = kKoreanFace;
  // Merging adds the second face to the font before it, so a font's index stays that of its
  // GuiFont.
  for (const float height : kLineHeights) {
    atlas.AddFontFromFileTTF(kLatinFile, height * scale, nullptr, ranges.data());
    atlas.AddFontFromFileTTF(kKoreanFile, height * scale * kKoreanScale, &korean, ranges.data());
  }
  atlas.Build();
  atlas.ClearInputData();
}

Texture* GuiFonts::AtlasTexture(Renderer& renderer) {
  if (texture_) return texture_.get();
  unsigned char* coverage = nullptr;
  IntVec2 size;
  ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
  Bitmap bitmap(size.x, size.y);
  std::transform(coverage, coverage + bitmap.pixels.size(), bitmap.pixels.begin(), [](std::uint8_t alpha) {
    return Pixel{alpha, alpha, alpha, alpha};
  });
  texture_ = renderer.CreateTexture(size);
  texture_->Update({0, 0}, bitmap);
  return texture_.get();
}

}  // namespace wc
