/*
 * Synthesises the start-up chime and packs it into an AIFF byte stream. chimeSamples sums decaying
 * sine partials for four staggered notes, scales the mix to 70% of full scale and fades the last
 * fifth of a second. aiffFile writes the FORM header, the COMM chunk (extendedRate supplies the
 * rate) and the SSND samples, all big-endian through put16 and put32.
 */
#include "appearance/art/Chime.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr std::uint32_t kRate = 44100;

void put16(QByteArray& out, std::uint16_t v)
{
    out.append(char(v >> 8));
    out.append(char(v & 0xFF));
}

void put32(QByteArray& out, std::uint32_t v)
{
    put16(out, std::uint16_t(v >> 16));
    put16(out, std::uint16_t(v & 0xFFFF));
}

} // namespace

std::vector<std::int16_t> chimeSamples()
{
    // A rising E major arpeggio of bell-like notes; the slightly inharmonic
    // upper partial gives the shimmer of a struck bar.
    struct Note { double start, freq; };
    const Note notes[] = {{0.0, 659.26}, {0.13, 830.61}, {0.26, 987.77}, {0.39, 1318.51}};
    struct Partial { double ratio, gain, decay; };
    const Partial partials[] = {{1.0, 1.0, 0.55}, {2.0, 0.35, 0.3}, {3.01, 0.12, 0.18}, {4.17, 0.06, 0.12}};
    const double seconds = 1.5;
    const auto count = std::size_t(seconds * kRate);
    std::vector<double> mixed(count, 0.0);
    for (const Note& note : notes) {
        // Each note starts at its own sample index (the second at 0.13 × 44100 = 5733) and is
        // added into mixed, so the notes overlap.
        for (std::size_t i = std::size_t(note.start * kRate); i < count; ++i) {
            const double t = double(i) / kRate - note.start;
            const double attack = std::min(1.0, t / 0.004);
            double sample = 0;
            for (const Partial& part : partials)
                sample += part.gain * std::exp(-t / part.decay) * std::sin(2 * M_PI * note.freq * part.ratio * t);
            mixed[i] += attack * sample;
        }
    }
    double peak = 0;
    for (double sample : mixed)
        peak = std::max(peak, std::abs(sample));
    std::vector<std::int16_t> out(count);
    // The fade covers the last 8820 samples; halfway into it, at i = count − 4410, tail is 0.5.
    const std::size_t fade = kRate / 5;
    for (std::size_t i = 0; i < count; ++i) {
        const double tail = i + fade > count ? double(count - i) / fade : 1.0;
        out[i] = std::int16_t(std::lround(mixed[i] / peak * 0.7 * tail * 32767));
    }
    return out;
}

QByteArray extendedRate(std::uint32_t rate)
{
    QByteArray out;
    if (rate == 0) {
        out.fill('\0', 10);
        return out;
    }
    // Finds the highest set bit; rate is non-zero here, so the loop stops. For 44100 that is bit
    // 15, giving exponent 16383 + 15 = 16398.
    int top = 31;
    while (!(rate & (1u << top)))
        --top;
    put16(out, std::uint16_t(16383 + top));
    const std::uint64_t mantissa = std::uint64_t(rate) << (63 - top);
    put32(out, std::uint32_t(mantissa >> 32));
    put32(out, std::uint32_t(mantissa & 0xFFFFFFFFu));
    return out;
}

QByteArray aiffFile(const std::vector<std::int16_t>& samples, std::uint32_t sampleRate)
{
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    QByteArray out;
    out.append("FORM");
    // Counts everything after this size field: the AIFF tag, COMM's 8-byte header plus 18 bytes,
    // and SSND's header, offset and block size plus the data. For 66150 samples this is 46 +
    // 132300 = 132346.
    put32(out, 4 + (8 + 18) + (8 + 8 + dataBytes));
    out.append("AIFF");
    out.append("COMM");
    put32(out, 18);
    put16(out, 1);                                   // channels
    put32(out, std::uint32_t(samples.size()));       // sample frames
    put16(out, 16);                                  // bits per sample
    out.append(extendedRate(sampleRate));
    out.append("SSND");
    put32(out, 8 + dataBytes);
    put32(out, 0);                                   // offset
    put32(out, 0);                                   // block size
    for (std::int16_t s : samples)
        put16(out, std::uint16_t(s));
    return out;
}

} // namespace art
