#pragma once
// Drawing helpers shared by the scenes of the picture generator. Scenes are
// drawn in a logical space 1000 units wide (height follows the picture's
// aspect), so one scene serves a full window and a smaller panel alike.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>
#include <utility>
#include <vector>

namespace art {

// splitmix64: the same seed gives the same picture on every machine, which
// std::*_distribution does not promise.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint64_t next()
    {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    std::uint64_t s_;
};

// Smooth value noise in [0, 1] and its fractal sum, both pure functions of
// their arguments.
double hash01(std::int64_t x, std::int64_t y, std::uint32_t seed);
double valueNoise(double x, double y, std::uint32_t seed);
double fbm(double x, double y, int octaves, std::uint32_t seed);

QColor mix(const QColor& a, const QColor& b, double t);
QColor withAlpha(QColor c, int alpha);

using Stops = std::vector<std::pair<double, QColor>>;
void verticalFill(QPainter& p, const QRectF& r, const Stops& stops);
void radialGlow(QPainter& p, QPointF centre, double radius, const QColor& inner);

void sunDisc(QPainter& p, QPointF centre, double radius, const QColor& core, const QColor& halo);
void cloud(QPainter& p, Rng& rng, QPointF centre, double width, const QColor& light, const QColor& shade);
void stars(QPainter& p, Rng& rng, const QRectF& area, int count);

// A ridge line from left to right at height `y` with fractal roughness;
// the returned path is closed along the bottom of the picture.
QPainterPath ridge(double width, double bottom, double y, double roughness, double scale, std::uint32_t seed);

void seaWithStreaks(QPainter& p, Rng& rng, double horizon, double bottom, const Stops& stops,
                    const QColor& crest, int streaks);
void glitter(QPainter& p, Rng& rng, double x, double top, double bottom, double spread, const QColor& c);
void rock(QPainter& p, Rng& rng, QPointF centre, double radius, const QColor& base);
void grassTuft(QPainter& p, Rng& rng, QPointF base, double height, const QColor& c);
void palm(QPainter& p, Rng& rng, QPointF base, double height, double lean, const QColor& trunk, const QColor& leaves);

// Pixel passes applied after the painter is done.
void addGrain(QImage& img, std::uint32_t seed, int amount);
// Each row becomes its average colour, softened from row to row.
void washRows(QImage& img);
void veil(QImage& img, const QColor& c, double alpha);

// The colour of the captions the windows draw over a picture as a whole.
enum class Captions {
    Any,      // no caption sits on it, or captions of both colours
    White,    // every caption white: the picture is kept dark
    Black,    // every caption black: the picture is kept light
};
// Tones the whole picture for `captions`, keeping each pixel's hue and the
// picture's texture, so that most of it needs no help behind a caption.
void keepLegible(QImage& img, Captions captions);
void vignette(QImage& img, double strength);

} // namespace art
