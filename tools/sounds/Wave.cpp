/*
 * Turns raw samples into finished clips. Mixing, wrapping and trimming change the samples or their
 * number, so they come before Level, which measures what is left, and SaveAsOgg comes last.
 */
#include "sounds/Wave.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sndfile.hh>
#include <stdexcept>

namespace vc {
namespace {

/// Encoding overshoots a little, and sounds add up.
constexpr double HighestPeak = 0.7;

float PeakOf(const std::vector<float>& samples) {
    return std::abs(
        *std::max_element(samples.begin(), samples.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
}

} // namespace

// Expects two channels. It works in place because the frame written is never ahead of the pair
// being read.
void Wave::MixDownToMono() {
    for (std::size_t frame = 0; frame < samples.size() / 2; ++frame)
        samples[frame] = (samples[2 * frame] + samples[2 * frame + 1]) / 2;
    samples.resize(samples.size() / 2);
    channels = 1;
}

void Wave::WrapAt(double seconds) {
    // Counting whole frames times channels keeps left on left and right on right when the tail
    // wraps.
    const std::size_t length = Frames(seconds) * channels;
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    // If the sound is shorter than the loop, this fills the rest with silence.
    samples.resize(length);
}

void Wave::TrimTail() {
    // About 43 decibels below the peak. In pure silence this is 0 and no sample is below it, so
    // the loop stops at once.
    const float audible = PeakOf(samples) / 150;
    while (std::abs(samples.back()) < audible) samples.pop_back();
    // The last fifth fades in a straight line, down to zero at the final sample.
    const std::size_t fade = samples.size() / 5;
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Wave::Level(double decibels) {
    // Windows of 6400 frames start every 1600, so a loud moment is not missed by falling between
    // two of them.
    const std::size_t stretch = Frames(0.2) * channels;
    double loudest = 0;
    for (std::size_t start = 0; start < samples.size(); start += stretch / 4) {
        const auto first = samples.begin() + static_cast<long>(start);
        const auto last = first + static_cast<long>(std::min(stretch, samples.size() - start));
        // A window cut short by the end is still divided by the full stretch, so very short sounds
        // measure quieter.
        loudest =
            std::max(loudest, std::sqrt(std::inner_product(first, last, first, 0.0) / static_cast<double>(stretch)));
    }
    if (loudest == 0) throw std::runtime_error("the sound is silent");
    // For -20 decibels the target is 0.1: a loudest stretch of 0.05 gives a gain of 2, but a peak
    // above 0.35 lowers it to stay within HighestPeak.
    const double gain = std::min(std::pow(10, decibels / 20) / loudest, HighestPeak / PeakOf(samples));
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

void Wave::SaveAsOgg(const std::string& path) const {
    SndfileHandle file(path, SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, channels, Rate);
    if (file.error()) throw std::runtime_error(path + ": " + file.strError());
    double quality = 0.35;
    file.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // The encoder works on the stack, so it is fed in small pieces.
    const std::size_t piece = 4096 * channels;
    for (std::size_t start = 0; start < samples.size(); start += piece)
        file.write(&samples[start], static_cast<sf_count_t>(std::min(piece, samples.size() - start)));
}

} // namespace vc
