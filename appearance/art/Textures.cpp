/*
 * Fills images with procedural textures: brushed grey metal, white paper, blue woven linen, a
 * plasma swirl and fire. Each public function computes one colour per pixel through eachPixel,
 * mixing the noise helpers of Scenes.h under offsets of its seed, and passes it through rgb, which
 * clamps each channel. brushedGray and blueLinen then call vignette on the result. fire works at
 * half size and replaces img with the scaled-up result.
 */
#include "appearance/art/Scenes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {
namespace {

QRgb rgb(double r, double g, double b)
{
    // Each channel is truncated toward zero and then clamped to 0..255, so 300.7 gives 255 and
    // -3.2 gives 0.
    return qRgb(std::clamp(int(r), 0, 255), std::clamp(int(g), 0, 255), std::clamp(int(b), 0, 255));
}

template <typename Fn>
void eachPixel(QImage& img, Fn fn)
{
    for (int y = 0; y < img.height(); ++y) {
        // QRgb words are written straight into each scan line, so img must hold 32 bits per pixel,
        // as Format_RGB32 does.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = fn(x, y);
    }
}

struct PaletteStop {
    double at;
    double r, g, b;
};

template <std::size_t N>
QRgb palette(const std::array<PaletteStop, N>& stops, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    // Finds the first stop at or past t and blends linearly from the stop before it. With the fire
    // stops, t = 0.5 lies between 0.45 and 0.62, so k ≈ 0.29 and red ≈ 190 + 54 × 0.29 ≈ 206. The
    // at values must rise from stop to stop.
    for (std::size_t i = 1; i < N; ++i) {
        if (t <= stops[i].at) {
            const auto& a = stops[i - 1];
            const auto& b = stops[i];
            const double k = (t - a.at) / (b.at - a.at);
            return rgb(a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k);
        }
    }
    // Reached when t lies beyond the last stop.
    return rgb(stops[N - 1].r, stops[N - 1].g, stops[N - 1].b);
}

} // namespace

void brushedGray(QImage& img, std::uint32_t seed)
{
    eachPixel(img, [&](int x, int y) {
        // One hash per row gives the whole row a single brightness offset. The long x scale of the
        // streak noise then draws its variation out along each row.
        const double row = hash01(0, y, seed);
        const double streak = valueNoise(x / 140.0, y * 0.9, seed + 1);
        const double fine = valueNoise(x / 9.0, y * 1.3, seed + 2);
        const double mottle = fbm(x / 420.0, y / 420.0, 3, seed + 3);
        // The last term darkens the image by up to 20 levels from top to bottom, and blue sits 4
        // above red for a cool cast.
        const double v = 150 + 22 * (row - 0.5) + 30 * (streak - 0.5) + 10 * (fine - 0.5) + 40 * (mottle - 0.5) - y * 20.0 / img.height();
        return rgb(v, v + 1, v + 4);
    });
    vignette(img, 0.35);
}

void whitePaper(QImage& img, std::uint32_t seed)
{
    eachPixel(img, [&](int x, int y) {
        const double cloudy = fbm(x / 90.0, y / 90.0, 4, seed);
        const double fibre = valueNoise(x / 14.0 + y / 40.0, y / 3.0, seed + 5);
        // Stays near 246. Red one above and blue four below tilt the white warm.
        const double v = 246 + 7 * (cloudy - 0.5) + 4 * (fibre - 0.5);
        return rgb(v + 1, v, v - 4);
    });
}

void blueLinen(QImage& img, std::uint32_t seed)
{
    const double thread = 3.0;
    eachPixel(img, [&](int x, int y) {
        // Pixels fall into 3-pixel threads. row and col number the horizontal and vertical thread
        // a pixel lies on.
        const int row = int(y / thread), col = int(x / thread);
        const double slubH = valueNoise(x / 30.0, row, seed + 1);
        const double slubV = valueNoise(col, y / 30.0, seed + 2);
        const double threadH = 0.5 * hash01(0, row, seed + 3) + 0.5 * slubH;
        const double threadV = 0.5 * hash01(col, 0, seed + 4) + 0.5 * slubV;
        // Rounds each thread across its width: offsets 0, 1 and 2 give sines of 0.5, 1 and 0.5, so
        // thread edges come out darker than their middles.
        const double profH = std::sin(M_PI * (std::fmod(y, thread) + 0.5) / thread);
        const double profV = std::sin(M_PI * (std::fmod(x, thread) + 0.5) / thread);
        // A checkerboard of thread cells chooses which direction lies on top, giving the
        // over-under pattern.
        const bool horizontalOnTop = ((row + col) & 1) == 0;
        const double top = horizontalOnTop ? threadH * (0.6 + 0.4 * profH) : threadV * (0.6 + 0.4 * profV);
        const double mottle = fbm(x / 300.0, y / 300.0, 3, seed + 5);
        const double k = 0.72 + 0.45 * top + 0.25 * (mottle - 0.5);
        return rgb(50 * k, 82 * k, 148 * k);
    });
    vignette(img, 0.3);
}

void plasma(QImage& img, std::uint32_t seed)
{
    // Maps any width onto a 1280-wide frame. At width 640, s = 2, so pixel 320 samples x = 640.
    const double s = 1280.0 / img.width();   // the same swirl at any size
    // seed % 97 yields a phase from 0 to 9.6.
    const double phase = (seed % 97) * 0.1;
    eachPixel(img, [&](int px, int py) {
        const double x = px * s, y = py * s;
        const double dx = x - 820, dy = y - 300;
        const double v = std::sin(x / 95.0 + phase) + std::sin((y / 60.0 + x / 150.0)) + std::sin(std::sqrt(dx * dx + dy * dy) / 70.0)
                       + std::sin((x - y) / 120.0 + phase * 2);
        // The four sines sum within -4..4, so t stays in -1..1. Each channel's cosine is offset by
        // about a third of a turn, so the hue cycles as t changes.
        const double t = v * 0.25;
        const double r = 0.5 + 0.5 * std::cos(2 * M_PI * (t + 0.0));
        const double g = 0.5 + 0.5 * std::cos(2 * M_PI * (t + 0.33));
        const double b = 0.5 + 0.5 * std::cos(2 * M_PI * (t + 0.67));
        return rgb(40 + 200 * r, 30 + 170 * g, 60 + 195 * b);
    });
}

void fire(QImage& img, std::uint32_t seed)
{
    static constexpr std::array<PaletteStop, 7> heatColours{{
        {0.0, 8, 0, 0},
        {0.25, 90, 6, 0},
        {0.45, 190, 36, 0},
        {0.62, 244, 96, 8},
        {0.78, 255, 164, 30},
        {0.92, 255, 224, 110},
        {1.0, 255, 252, 214},
    }};
    // Flames are soft: half the resolution, then smoothed up, costs a quarter.
    QImage small(img.width() / 2, img.height() / 2, QImage::Format_RGB32);
    const double w = small.width(), h = small.height();
    eachPixel(small, [&](int x, int y) {
        // nx runs 0..1.6 across and ny 0..1 down. Heat grows toward the bottom, the warped noise
        // breaks it up, and the 1.35 power keeps low heat darker for longer.
        const double nx = x / w * 1.6, ny = y / h;
        const double warp = fbm(nx * 3, ny * 2, 4, seed);
        const double n = fbm(nx * 7 + warp * 2.2, ny * 2.2 + warp * 1.6, 5, seed + 10);
        const double heat = std::pow(std::clamp((ny - 0.12) * 1.05 + (n - 0.5) * 1.9, 0.0, 1.0), 1.35);
        return palette(heatColours, heat);
    });
    // Halving truncates odd sizes, so this scale restores img's exact size. img is replaced and
    // ends as RGB32 whatever its format was before.
    img = small.scaled(img.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

} // namespace art
