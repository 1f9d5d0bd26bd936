/*
 * Makes Pango layouts from a fixed list of font files and tells how each face is adjusted.
 * `NewLayout` picks a font map by the characters of the text, then gives a context its language,
 * hinting and families before the text goes in. Two maps are opened on demand and kept: a small
 * one, whose coverage is recorded, and a full one for texts that the small one cannot show.
 */
#include "engine/draw/text/font_set.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <filesystem>
#include <span>
#include <stdexcept>

namespace wc {
namespace {

// `family` is matched as the beginning of the name that Pango reports, so "Noto Sans CJK" covers
// its JP, KR, TC and SC families alike.
struct Face {
  std::string_view family;
  const char* file;
  FaceTraits traits;
};

// The order matters twice: a name that begins with another must come after it, as `TraitsOf` keeps
// the last match, and the CJK collection must stay last, as `kSmallFaces` leaves out the last
// entry.
constexpr Face kFaces[] = {
    {"Quicksand", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", {.thickening = 0.05f}},
    {"Comfortaa", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", {.thickening = 0.055f}},
    {"Noto Sans", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", {.thickening = 0.02f}},
    {"Noto Sans Thai",
     "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf",
     {.thickening = 0.015f, .lineHeight = 1.36f}},
    {"Noto Sans CJK",
     "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
     {.thickening = 0.016f, .drop = 0.025f, .lineHeight = 1.26f}},
};
constexpr auto kSmallFaces = std::span(kFaces).first(std::size(kFaces) - 1);

// Comfortaa's capitals are taller than Quicksand's by this much.
constexpr float kComfortaaScale = 0.9f;

std::runtime_error FontError(const Face& face) {
  return std::runtime_error(std::string("cannot open the font ") + face.file);
}

// The configuration starts empty, so only these files can be found through it. The map takes its
// own reference to it, and the caller owns the map.
PangoFontMap* NewFontMap(std::span<const Face> faces) {
  const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
  for (const Face& face : faces) {
    if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(face.file))) throw FontError(face);
  }
  PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config.get());
  return map;
}

FcCharSet* CoverageOf(PangoFontMap* map) {
  FcCharSet* all = FcCharSetCreate();
  const FcFontSet* fonts = FcConfigGetFonts(pango_fc_font_map_get_config(PANGO_FC_FONT_MAP(map)), FcSetApplication);
  for (FcPattern* font : std::span(fonts->fonts, fonts->nfont)) {
    FcCharSet* covered = nullptr;
    // The set found here belongs to the pattern, so it is merged but not destroyed.
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &covered) == FcResultMatch) FcCharSetMerge(all, covered, nullptr);
  }
  return all;
}

bool AnyCharacter(const std::string& text, auto matches) {
  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
    if (matches(g_utf8_get_char(at))) return true;
  }
  return false;
}

bool IsCyrillic(gunichar character) { return g_unichar_get_script(character) == G_UNICODE_SCRIPT_CYRILLIC; }

// Regions draw the same Han character differently. "zh-Hant-HK" takes TC, while "zh", "en" and an
// empty tag fall through to SC.
const char* HanFamily(std::string_view language) {
  if (language.starts_with("ja")) return "Noto Sans CJK JP";
  if (language.starts_with("ko")) return "Noto Sans CJK KR";
  if (language == "zh-TW" || language.starts_with("zh-Hant")) return "Noto Sans CJK TC";
  return "Noto Sans CJK SC";
}

void DescribeFont(PangoContext* context, const std::string& text, const std::string& language) {
  // A Cyrillic text takes its digits and punctuation from the face of its letters.
  const bool isCyrillic = AnyCharacter(text, IsCyrillic);
  // Earlier families are preferred, and later ones fill in what they lack. A single Cyrillic
  // letter takes Quicksand out for the whole text and shapes it at 64 * 0.9 = 57.6 instead of 64.
  const std::string families =
      std::string(isCyrillic ? "" : "Quicksand,") + "Comfortaa,Noto Sans,Noto Sans Thai," + HanFamily(language);
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), families.c_str());
  pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
  pango_font_description_set_absolute_size(font.get(), kShapingEm * PANGO_SCALE * (isCyrillic ? kComfortaaScale : 1));
  pango_context_set_font_description(context, font.get());
}

// Layouts are scaled after shaping, so outlines and advances fitted to the pixel grid at the
// shaping size would be wrong at any other.
void TurnOffHinting(PangoContext* context) {
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options.get());
  pango_context_set_round_glyph_positions(context, false);
}

}  // namespace

FaceTraits TraitsOf(PangoFont* font) {
  if (!font) return {};
  const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_describe(font));
  const std::string_view family = pango_font_description_get_family(description.get());
  FaceTraits traits;
  for (const Face& face : kFaces) {
    if (family.starts_with(face.family)) traits = face.traits;  // the longer names come later
  }
  return traits;
}

// Checks the large collection too, which is opened much later, so that a missing file shows up
// here and not at the first text that needs it.
FontSet::FontSet() {
  for (const Face& face : kFaces) {
    if (!std::filesystem::exists(face.file)) throw FontError(face);
  }
}

// The layout keeps its context alive, and the context its font map, so this function can let go of
// the context.
LayoutPtr FontSet::NewLayout(const std::string& text, const std::string& language) {
  const Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(FontMapFor(text)));
  pango_context_set_language(context.get(), pango_language_from_string(language.empty() ? "en" : language.c_str()));
  TurnOffHinting(context.get());
  DescribeFont(context.get(), text, language);
  LayoutPtr layout(pango_layout_new(context.get()));
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  return layout;
}

PangoFontMap* FontSet::FontMapFor(const std::string& text) {
  if (!smallFonts_) {
    smallFonts_.reset(NewFontMap(kSmallFaces));
    smallCoverage_.reset(CoverageOf(smallFonts_.get()));
  }
  const auto isMissing = [this](gunichar character) {
    // Control characters such as line feeds have no glyph to look for, and must not bring in the
    // large collection.
    return !g_unichar_iscntrl(character) && !FcCharSetHasChar(smallCoverage_.get(), character);
  };
  if (!AnyCharacter(text, isMissing)) return smallFonts_.get();
  if (!allFonts_) allFonts_.reset(NewFontMap(kFaces));
  return allFonts_.get();
}

}  // namespace wc
