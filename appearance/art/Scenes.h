#pragma once
// Every picture the generator writes comes from one of these functions.
// Scenes draw into a painter already scaled to a logical width of 1000;
// `h` is the logical height. Textures work on the pixels directly.
#include "appearance/art/Paint.h"

namespace art {

using SceneFn = void (*)(QPainter& p, double h, Rng& rng);
using TextureFn = void (*)(QImage& img, std::uint32_t seed);

// Coast.cpp
void beachMidday(QPainter& p, double h, Rng& rng);
void beachGolden(QPainter& p, double h, Rng& rng);
void beachLagoon(QPainter& p, double h, Rng& rng);
void beachRocky(QPainter& p, double h, Rng& rng);
void beachDuneGrass(QPainter& p, double h, Rng& rng);
void sunsetSea(QPainter& p, double h, Rng& rng);
void bluff(QPainter& p, double h, Rng& rng);
void breakers(QPainter& p, double h, Rng& rng);
void lighthouse(QPainter& p, double h, Rng& rng);
void drawLighthouseTower(QPainter& p, QPointF base, double height, bool lit);

// Land.cpp
void dunesNoon(QPainter& p, double h, Rng& rng);
void moorDay(QPainter& p, double h, Rng& rng);
void moorDayLate(QPainter& p, double h, Rng& rng);
void moorNight(QPainter& p, double h, Rng& rng);
void cherryBlossom(QPainter& p, double h, Rng& rng);
void apples(QPainter& p, double h, Rng& rng);

// Titles.cpp
void splash(QPainter& p, double h, Rng& rng);
void aboutEmblem(QPainter& p, double h, Rng& rng);
void titleTerminology(QPainter& p, double h, Rng& rng);
void titleVocabulary(QPainter& p, double h, Rng& rng);
void optionLit(QPainter& p, double h, Rng& rng);
void optionUnlit(QPainter& p, double h, Rng& rng);

// Textures.cpp
void brushedGray(QImage& img, std::uint32_t seed);
void whitePaper(QImage& img, std::uint32_t seed);
void blueLinen(QImage& img, std::uint32_t seed);
void plasma(QImage& img, std::uint32_t seed);
void fire(QImage& img, std::uint32_t seed);

} // namespace art
