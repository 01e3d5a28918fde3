#include "appearance/art/Catalogue.h"

namespace art {
namespace {

// Window pictures cover the contents window (1280 x 778) and the drill window
// (1277 x 765); the two drill-only ones match the drill window exactly.
// Panel pictures fill the drill window's question area (808 x 542). Little
// of them shows between the question's boxes, and only in thin rows across
// it: drawn as the scene's colours row by row, they show there as calm bands
// and not as pieces of the scene.
constexpr int kWinW = 1280, kWinH = 778;
constexpr int kDrillW = 1277, kDrillH = 765;
constexpr int kPanelW = 808, kPanelH = 542;
constexpr double kPanelVeil = 0.18;

// Window pictures carry the captions of the skin's label colour set; the
// panels carry the black option letters.
constexpr Captions W = Captions::White, B = Captions::Black;

Artwork window(const char* file, SceneFn scene, std::uint32_t seed, Captions captions)
{
    return {file, kWinW, kWinH, scene, nullptr, 0, seed, captions};
}
Artwork window(const char* file, TextureFn texture, std::uint32_t seed, Captions captions)
{
    return {file, kWinW, kWinH, nullptr, texture, 0, seed, captions};
}
Artwork panel(const char* file, SceneFn scene, std::uint32_t seed, double veil = kPanelVeil)
{
    return {file, kPanelW, kPanelH, scene, nullptr, veil, seed, B, true};
}
Artwork panel(const char* file, TextureFn texture, std::uint32_t seed, double veil = 0)
{
    return {file, kPanelW, kPanelH, nullptr, texture, veil, seed, B, true};
}
Artwork sized(const char* file, int w, int h, SceneFn scene, std::uint32_t seed, double veil = 0,
              Captions captions = Captions::Any)
{
    return {file, w, h, scene, nullptr, veil, seed, captions};
}

} // namespace

const std::vector<Artwork>& catalogue()
{
    static const std::vector<Artwork> all = {
        window("sunset", sunsetSea, 11, W),
        window("beach1.jpg", beachMidday, 12, W),
        window("Bluff.jpg", bluff, 13, W),
        window("Cherry.jpg", cherryBlossom, 14, W),
        window("Beach3.jpg", beachLagoon, 15, W),
        window("Beach22.jpg", beachGolden, 16, W),
        window("Beach4.jpg", beachRocky, 17, B),
        window("Dune2.jpg", dunesNoon, 18, B),
        window("Gray.jpg", brushedGray, 19, W),
        window("Apple2", apples, 20, B),
        window("White.jpg", whitePaper, 21, B),
        window("Quillmoor11.jpg", moorDay, 22, B),
        sized("Quillmoor13.jpg", kDrillW, kDrillH, moorDayLate, 23, 0, B),
        sized("Dune3.jpg", kDrillW, kDrillH, dunesNoon, 24, 0, B),
        panel("beach1C.jpg", beachMidday, 12),
        panel("Beach3c.jpg", beachLagoon, 15),
        panel("Beach22c.jpg", beachGolden, 16),
        panel("Beach4c.jpg", beachRocky, 17),
        panel("Apple2c.jpg", apples, 20),
        panel("Dune3c.jpg", dunesNoon, 24),
        panel("Bluffc.jpg", bluff, 13),
        panel("Grayc.jpg", brushedGray, 19),
        panel("Cherryc.jpg", cherryBlossom, 14),
        panel("Whitec.jpg", whitePaper, 21),
        panel("sunsetc.jpg", sunsetSea, 11, 0.35),
        sized("Bluff_med.jpg", 700, 470, bluff, 13, 0.25),
        sized("radOn.jpg", 22, 21, optionLit, 1),
        sized("radOff.jpg", 22, 21, optionUnlit, 1),
        sized("lighthouseTerms2.jpg", 241, 430, lighthouse, 31),
        sized("Terminology.jpg", 271, 83, titleTerminology, 32),
        window("Fire.jpg", fire, 33, W),
        panel("FireC", fire, 34, 0.35),
        sized("vocabulary.jpg", 173, 54, titleVocabulary, 35),
        window("breakers", breakers, 36, W),
        panel("BreakersC", breakers, 36),
        panel("QuillmoorNitec.jpg", moorNight, 37, 0.5),
        window("QuillmoorNite.jpg", moorNight, 37, W),
        window("back1.jpg", blueLinen, 38, W),
        window("Plasma.jpg", plasma, 39, W),
        window("Beach5.jpg", beachDuneGrass, 40, W),
        panel("Plasmac.jpg", plasma, 39),
        panel("bluec.jpg", blueLinen, 41, 0.35),
        panel("Beach5c.jpg", beachDuneGrass, 40),
        sized("QZ7SplashC.jpg", 848, 574, splash, 42),
        sized("AboutQZ7C1.jpg", 349, 238, aboutEmblem, 43),
    };
    return all;
}

QImage drawn(const Artwork& art)
{
    QImage img(art.width, art.height, QImage::Format_RGB32);
    if (art.texture) {
        art.texture(img, art.seed);
    } else {
        // Tiny pictures are drawn large and reduced, so their edges stay smooth.
        const int over = art.width < 64 ? 4 : 1;
        QImage canvas(art.width * over, art.height * over, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        {
            QPainter p(&canvas);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            const double scale = canvas.width() / 1000.0;
            p.scale(scale, scale);
            Rng rng(art.seed);
            art.scene(p, canvas.height() / scale, rng);
        }
        img = over == 1 ? canvas : canvas.scaled(art.width, art.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (art.width >= 300 && !art.washed)
            addGrain(img, art.seed, 3);
    }
    if (art.washed) {
        washRows(img);
        addGrain(img, art.seed, 3);
    }
    if (art.veil > 0)
        veil(img, Qt::white, art.veil);
    return img;
}

QImage render(const Artwork& art)
{
    QImage img = drawn(art);
    keepLegible(img, art.captions);
    return img;
}

} // namespace art
