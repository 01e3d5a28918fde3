#pragma once
#include <QByteArray>
#include <cstdint>
#include <vector>

namespace art {

// The start-up chime as 16-bit mono samples at 44100 Hz.
std::vector<std::int16_t> chimeSamples();

// An AIFF file (FORM/AIFF with COMM and SSND chunks, big-endian 16-bit PCM).
QByteArray aiffFile(const std::vector<std::int16_t>& samples, std::uint32_t sampleRate);

// The sample rate as the 80-bit IEEE extended number AIFF's COMM chunk holds.
QByteArray extendedRate(std::uint32_t rate);

} // namespace art
