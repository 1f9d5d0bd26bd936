/*
 * Draws an SVG into a bitmap, or measures what it paints, with librsvg. Both ways load the text
 * and take the viewport from the drawing's own size, so one pixel means the same in each. Rendered
 * pixels keep their colours multiplied by alpha.
 */
#include "bake/art/svg_renderer.h"

#include <librsvg/rsvg.h>

#include <bit>
#include <cmath>
#include <memory>
#include <string>

#include "bake/art/art_error.h"

namespace wc {
namespace {

constexpr double kLongestSide = 8192;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void Fail(GError* error) {
  // The message is copied before the error that owns it is freed; a call that failed without an
  // error gets a general text.
  const std::string message = error ? error->message : "cannot be drawn";
  g_clear_error(&error);
  throw ArtError(message);
}

Handle Load(std::string_view svg) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) Fail(error);
  return {handle, g_object_unref};
}

RsvgRectangle ViewportOf(const Handle& handle) {
  double width = 0, height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width < 1 || height < 1) {
    throw ArtError("the <svg> element needs a width and a height in pixels");
  }
  if (width > kLongestSide || height > kLongestSide) throw ArtError("too large for a texture");
  // Rounded to whole pixels, so that the drawing fills exactly the bitmap made from this size.
  return {0, 0, std::round(width), std::round(height)};
}

// Cairo keeps a pixel as one native word, alpha in its top byte.
Pixel FromCairo(Pixel stored) {
  const auto word = std::bit_cast<std::uint32_t>(stored);
  // Shifting the word gives the same result in either byte order: 0x80402010 becomes red 0x40,
  // green 0x20, blue 0x10 and alpha 0x80.
  const auto byteAt = [word](int shift) { return static_cast<std::uint8_t>(word >> shift); };
  return {byteAt(16), byteAt(8), byteAt(0), byteAt(24)};
}

}  // namespace

Bitmap RenderSvg(std::string_view svg) {
  const Handle handle = Load(svg);
  const RsvgRectangle viewport = ViewportOf(handle);
  Bitmap bitmap(static_cast<int>(viewport.width), static_cast<int>(viewport.height));

  // Cairo paints straight into the bitmap's own memory, so the bitmap must outlive the surface,
  // and the surface is destroyed before the pixels are read.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          bitmap.width, bitmap.height, bitmap.width * sizeof(Pixel));
  cairo_t* context = cairo_create(surface);
  GError* error = nullptr;
  const bool drawn = rsvg_handle_render_document(handle.get(), context, &viewport, &error);
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  if (!drawn) Fail(error);

  for (Pixel& pixel : bitmap.pixels) pixel = FromCairo(pixel);
  return bitmap;
}

Rect MeasureSvgInk(std::string_view svg) {
  const Handle handle = Load(svg);
  const RsvgRectangle viewport = ViewportOf(handle);
  RsvgRectangle ink{};
  GError* error = nullptr;
  // The null id asks for the whole document rather than one element, and the later null skips the
  // logical rectangle, which leaves out strokes.
  if (!rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, &error)) Fail(error);
  return {Vec2(ink.x, ink.y), Vec2(ink.x + ink.width, ink.y + ink.height)};
}

}  // namespace wc
