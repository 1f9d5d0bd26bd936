/*
 * Opens a WAV file and exposes its samples in place. The constructor checks the format chunk, then
 * points `samples_` into the bytes of `file_`, which must therefore live as long as the clip.
 * `frames_` stays 0 when the file cannot be played, which `Load` turns into a log line and an
 * empty handle.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#include <bit>
#include <cstring>

#include "base/log.h"

namespace wc {
namespace {

static_assert(std::endian::native == std::endian::little, "samples are played straight from the file");

struct WaveFormat {
  std::uint16_t encoding;
  std::uint16_t channels;
  std::uint32_t sampleRate;
  std::uint32_t bytesPerSecond;
  std::uint16_t bytesPerFrame;
  std::uint16_t bitsPerSample;
};

constexpr std::uint16_t kIntegerEncoding = 1;
constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
// Keeps sample counts within `int`: 2^30 bytes hold at most 2^29 samples.
constexpr std::size_t kLargestFile = 1 << 30;

// The body of the first chunk of that name; empty when there is none or it is cut short.
std::string_view FindChunk(std::string_view file, std::string_view name) {
  if (file.size() < kFileHeaderSize || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") return {};
  for (std::size_t at = kFileHeaderSize; at + kChunkHeaderSize <= file.size();) {
    std::uint32_t size;
    std::memcpy(&size, &file[at + 4], sizeof size);
    const std::string_view body = file.substr(at + kChunkHeaderSize, size);
    // `substr` clips at the end of the file, so a shorter body means a chunk that is cut short.
    if (body.size() < size) break;
    if (file.substr(at, 4) == name) return body;
    // Chunks are padded to an even length: one of 5 bytes at 12 is followed by the next at 12 + 8
    // + 5 + 1 = 26.
    at += kChunkHeaderSize + size + size % 2;
  }
  return {};
}

// 0 for a format that cannot be played.
int PlayableChannels(std::string_view formatChunk) {
  WaveFormat format;
  if (formatChunk.size() < sizeof format) return 0;
  std::memcpy(&format, formatChunk.data(), sizeof format);
  const bool isPlayable = format.encoding == kIntegerEncoding && format.sampleRate == kSampleRate &&
                          format.bitsPerSample == 16 && format.channels <= 2;
  return isPlayable ? format.channels : 0;
}

}  // namespace

AudioClip::AudioClip(const std::filesystem::path& folder, const std::string& key)
    : key_(key), file_(folder / key), channels_(PlayableChannels(FindChunk(file_.bytes(), "fmt "))) {
  if (channels_ == 0 || file_.bytes().size() > kLargestFile) return;
  const std::string_view data = FindChunk(file_.bytes(), "data");
  samples_ = reinterpret_cast<const std::int16_t*>(data.data());
  // Rounds down to whole frames: 10 bytes of stereo are 5 samples, so 2 frames. A missing chunk
  // gives 0.
  frames_ = static_cast<int>(data.size() / sizeof(std::int16_t) / channels_);
}

ClipHandle AudioClip::Load(const std::filesystem::path& folder, const std::string& key) {
  ClipHandle clip(new AudioClip(folder, key));
  if (clip->frames() > 0) return clip;
  LogError(fmt::format("The sound {} is missing or damaged and stays silent.", (folder / key).string()));
  return nullptr;
}

}  // namespace wc
