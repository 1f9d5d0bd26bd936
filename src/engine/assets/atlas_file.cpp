/*
 * Writes and reads a file of sprites laid out as a header, then an index record and name for each
 * sprite, then the raw pixels in the same order. `EncodeAtlas` gives each record the offset of its
 * pixels, so that `ReadAtlasPixels` can jump straight to one sprite. The readers check sizes and
 * offsets against the file's length, and give nothing when a check or a read fails.
 */
#include "engine/assets/atlas_file.h"

#include <array>
#include <fstream>
#include <type_traits>

namespace wc {
namespace {

// An atlas is baked on the machine that reads it, so numbers are stored as they lie in memory.
constexpr std::array<char, 8> kSignature{'W', 'C', 'A', 'T', 'L', 'A', 'S', '1'};
constexpr int kLongestSide = 8192;

// The struct is the file format: after a change to it or to `IndexRecord`, older files would be
// misread unless `kSignature` changes too.
struct Header {
  std::array<char, 8> signature = kSignature;
  std::uint64_t spriteCount = 0;
};

// Each is followed by its name.
struct IndexRecord {
  Rect bounds, frame, stretch;
  IntVec2 pixelSize{0, 0};
  std::uint64_t offset = 0;
  std::uint32_t sliced = 0;
  std::uint32_t nameLength = 0;
};

template <typename T>
void Append(std::string& bytes, const T* values, std::size_t count = 1) {
  static_assert(std::is_trivially_copyable_v<T>);
  bytes.append(reinterpret_cast<const char*>(values), count * sizeof(T));
}

template <typename T>
bool Read(std::istream& in, T* values, std::size_t count = 1) {
  // A short read sets the stream's fail state, so this is true only when all the bytes arrived;
  // reading up to the exact end still succeeds.
  return in.read(reinterpret_cast<char*>(values), static_cast<std::streamsize>(count * sizeof(T))).good();
}

std::uint64_t SizeOf(const std::filesystem::path& file) {
  std::error_code error;
  const std::uint64_t size = std::filesystem::file_size(file, error);
  return error ? 0 : size;
}

bool PixelsLieWithin(std::uint64_t fileSize, std::uint64_t offset, IntVec2 size) {
  if (size.x <= 0 || size.y <= 0 || size.x > kLongestSide || size.y > kLongestSide) return false;
  // Subtracting after the first test avoids the overflow that adding a damaged offset could cause.
  // `sizeof` leads the product, so it is computed in `size_t`, not `int`.
  return offset <= fileSize && sizeof(Pixel) * size.x * size.y <= fileSize - offset;
}

std::optional<AtlasEntry> ReadEntry(std::istream& in, std::uint64_t fileSize) {
  IndexRecord record;
  // The name's length is checked before a string of that size is allocated below.
  if (!Read(in, &record) || record.nameLength > fileSize) return std::nullopt;
  if (!PixelsLieWithin(fileSize, record.offset, record.pixelSize)) return std::nullopt;
  AtlasEntry entry{.name = std::string(record.nameLength, '\0'),
                   .bounds = record.bounds,
                   .frame = record.frame,
                   .pixelSize = record.pixelSize,
                   .offset = record.offset};
  if (record.sliced) entry.stretch = record.stretch;
  if (!Read(in, entry.name.data(), entry.name.size())) return std::nullopt;
  return entry;
}

}  // namespace

std::string EncodeAtlas(std::span<const BakedSprite> sprites) {
  // The pixels start after the whole index, whose names vary in length, so a first pass adds it
  // up.
  std::uint64_t offset = sizeof(Header);
  for (const BakedSprite& sprite : sprites) offset += sizeof(IndexRecord) + sprite.entry.name.size();

  std::string bytes;
  const Header header{.spriteCount = sprites.size()};
  Append(bytes, &header);
  for (const auto& [entry, bitmap] : sprites) {
    const IndexRecord record{.bounds = entry.bounds,
                             .frame = entry.frame,
                             .stretch = entry.stretch.value_or(Rect{}),
                             .pixelSize = {bitmap.width, bitmap.height},
                             .offset = offset,
                             .sliced = entry.stretch.has_value(),
                             .nameLength = static_cast<std::uint32_t>(entry.name.size())};
    Append(bytes, &record);
    bytes += entry.name;
    // A 10 by 10 sprite moves the next offset on by 100 * sizeof(Pixel). The loop below must
    // append the pixels in this same order.
    offset += bitmap.pixels.size() * sizeof(Pixel);
  }
  for (const BakedSprite& sprite : sprites) Append(bytes, sprite.bitmap.pixels.data(), sprite.bitmap.pixels.size());
  return bytes;
}

std::optional<std::vector<AtlasEntry>> ReadAtlasIndex(const std::filesystem::path& file) {
  const std::uint64_t fileSize = SizeOf(file);
  std::ifstream in(file, std::ios::binary);
  Header header;
  if (!Read(in, &header) || header.signature != kSignature) return std::nullopt;

  std::vector<AtlasEntry> entries;
  // Nothing is reserved from `spriteCount`: a false count just ends at the first record that
  // cannot be read.
  while (entries.size() < header.spriteCount) {
    std::optional<AtlasEntry> entry = ReadEntry(in, fileSize);
    if (!entry) return std::nullopt;
    entries.push_back(std::move(*entry));
  }
  return entries;
}

std::optional<Bitmap> ReadAtlasPixels(const std::filesystem::path& file, const AtlasEntry& entry) {
  if (!PixelsLieWithin(SizeOf(file), entry.offset, entry.pixelSize)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(entry.offset));
  Bitmap bitmap(entry.pixelSize.x, entry.pixelSize.y);
  if (!Read(in, bitmap.pixels.data(), bitmap.pixels.size())) return std::nullopt;
  return bitmap;
}

}  // namespace wc
