#pragma once

#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include <string>

#include "engine/draw/text/owned.h"

namespace wc {

// Text is always shaped at this size and scaled afterwards, so that no layout depends on size or density.
inline constexpr float kShapingEm = 64;

using LayoutPtr = Owned<PangoLayout, g_object_unref>;

// How a face is adjusted to stand beside the others. Lengths are in ems.
struct FaceTraits {
  float thickening = 0;  // width of the stroke in the text's own colour
  float drop = 0;        // lowers the glyphs to centre them as the capitals are
  float lineHeight = 1.2f;
};

FaceTraits TraitsOf(PangoFont* font);

// The game's own fonts; those of the system are never looked at.
class FontSet {
 public:
  // Throws std::runtime_error when a font file is missing.
  FontSet();

  // A layout of valid UTF-8 in the faces that suit the text and its language.
  LayoutPtr NewLayout(const std::string& text, const std::string& language);

 private:
  using FontMapPtr = Owned<PangoFontMap, g_object_unref>;

  PangoFontMap* FontMapFor(const std::string& text);

  FontMapPtr smallFonts_;
  Owned<FcCharSet, FcCharSetDestroy> smallCoverage_;
  FontMapPtr allFonts_;  // with the large CJK collection, opened by the first text that needs it
};

}  // namespace wc
