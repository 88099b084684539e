#pragma once
#include <string>
#include <vector>

namespace sfx {

// Writes mono 16-bit PCM at kSampleRate. Samples are clamped to [-1, 1]. Returns false when the
// file cannot be written.
bool WriteWav(const std::string& file, const std::vector<float>& samples);

}  // namespace sfx
