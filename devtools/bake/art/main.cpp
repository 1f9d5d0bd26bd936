/*
 * Command-line tool that turns one SVG into an atlas, a picture or a contact sheet. The arguments
 * are checked first; then the drawing is read, baked in memory and written, so a drawing that
 * fails to bake leaves the output untouched. Wrong usage exits with 2, a failed bake with 1.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "bake/art/art_error.h"
#include "bake/art/contact_sheet.h"
#include "bake/art/picture_file.h"
#include "bake/art/sprite_baker.h"
#include "bake/art/svg_renderer.h"

namespace wc {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage = R"(Usage: bake_art MODE IN.svg OUT
  --atlas    bakes each top-level group into a sprite of the atlas OUT
  --picture  bakes the whole drawing, at its own size, into OUT (.png or .jpg)
  --sheet    shows the sprites with their names, sizes, pivots and slices in OUT (.png or .jpg)
)";

std::string ReadDrawing(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ArtError("cannot be read");
  return {std::istreambuf_iterator<char>(in), {}};
}

// Renamed into place, so that an interrupted build leaves nothing that looks up to date.
void WriteBaked(const fs::path& file, const std::string& bytes) {
  // A bare file name has an empty parent path; made absolute, it yields the current folder.
  fs::create_directories(fs::absolute(file).parent_path());
  const fs::path unfinished = file.string() + ".part";
  std::ofstream out(unfinished, std::ios::binary);
  out << bytes;
  // Closing flushes the last bytes, so a full disk shows in the stream's state before the rename
  // can replace the old file.
  out.close();
  if (!out) throw ArtError("cannot write " + file.string());
  fs::rename(unfinished, file);
}

std::string Bake(std::string_view mode, const std::string& svg, const fs::path& output) {
  if (mode == "--atlas") return EncodeAtlas(BakeSprites(svg));
  return EncodePicture(mode == "--sheet" ? DrawContactSheet(svg) : RenderSvg(svg), output.extension().string());
}

}  // namespace
}  // namespace wc

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "--help") {
    std::cout << wc::kUsage;
    return 0;
  }
  if (argc > 1 && mode != "--atlas" && mode != "--picture" && mode != "--sheet") {
    std::cerr << "bake_art: unknown mode " << mode << " (see --help)\n";
    return 2;
  }
  if (argc != 4) {
    std::cerr << "bake_art: takes MODE IN.svg OUT (see --help)\n";
    return 2;
  }
  // ArtError and the errors of std::filesystem both derive from std::runtime_error, so either ends
  // as one line headed by the input's name.
  try {
    wc::WriteBaked(argv[3], wc::Bake(mode, wc::ReadDrawing(argv[2]), argv[3]));
  } catch (const std::runtime_error& error) {
    std::cerr << argv[2] << ": " << error.what() << '\n';
    return 1;
  }
}
