/*
 * Builds the complete WAV file in memory, header first, then writes it to disk in one go.
 */
#include "wav_file.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

namespace wc {

void WriteWav(const std::filesystem::path& path, const Audio& audio) {
  constexpr int kFrameBytes = 4;
  const auto dataBytes = static_cast<uint32_t>(audio.Frames() * kFrameBytes);
  std::string bytes;
  const auto put = [&](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  };
  bytes += "RIFF";
  // This size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
  // data header make 36.
  put(36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  put(16, 4);  // size of the format
  put(1, 2);   // PCM
  put(2, 2);   // channels
  put(kBakedRate, 4);
  put(kBakedRate * kFrameBytes, 4);
  put(kFrameBytes, 2);
  put(16, 2);  // bits in a sample
  bytes += "data";
  put(dataBytes, 4);
  // Clamping keeps loud samples from wrapping round; -1 becomes -32767, whose low two bytes are
  // stored.
  for (float sample : audio.samples) put(std::lrint(std::clamp(sample, -1.f, 1.f) * 32767), 2);

  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace wc
