#pragma once

#include <cstddef>
#include <vector>

// Measures of interleaved float audio, as broadcast loudness meters take them.
namespace loudness {

// Integrated loudness in LUFS (ITU-R BS.1770: K-weighted, 400 ms blocks every 100 ms, gated at
// -70 LUFS and 10 LU under their mean); minus infinity for silence.
double integrated(const std::vector<float>& samples, int channels, int rate);
// The highest peak between samples too, from a 4x oversampled copy, in dBFS.
double truePeakDb(const std::vector<float>& samples);
double samplePeakDb(const std::vector<float>& samples);
// Samples a 16-bit output would clip: at or past full scale.
std::size_t clipped(const std::vector<float>& samples);

}  // namespace loudness
