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

Artwork window(const char* file, SceneFn scene, std::uint32_t seed, Captions captions,
               std::vector<CaptionArea> areas = {})
{
    return {file, kWinW, kWinH, scene, nullptr, 0, seed, captions, std::move(areas)};
}
Artwork window(const char* file, TextureFn texture, std::uint32_t seed, Captions captions,
               std::vector<CaptionArea> areas = {})
{
    return {file, kWinW, kWinH, nullptr, texture, 0, seed, captions, std::move(areas)};
}
Artwork panel(const char* file, SceneFn scene, std::uint32_t seed, double veil = kPanelVeil)
{
    return {file, kPanelW, kPanelH, scene, nullptr, veil, seed, B, {}, true};
}
Artwork panel(const char* file, TextureFn texture, std::uint32_t seed, double veil = 0)
{
    return {file, kPanelW, kPanelH, nullptr, texture, veil, seed, B, {}, true};
}
Artwork sized(const char* file, int w, int h, SceneFn scene, std::uint32_t seed, double veil = 0,
              Captions captions = Captions::Any)
{
    return {file, w, h, scene, nullptr, veil, seed, captions};
}

// Caption boxes of a window drawn stretched over the picture, in that
// window's own design size.
struct WindowBoxes {
    double width, height;
    CaptionArea operator()(int x, int y, int w, int h, Tone tone) const
    {
        return {x / width, y / height, w / width, h / height, tone};
    }
};
constexpr WindowBoxes kContents{1280, 778};
constexpr WindowBoxes kDrill{1277, 765};
constexpr WindowBoxes kPrinting{1280, 479};

// Breakers' mixed colour sets draw these captions black: in the drill window
// the status bar, "Use Voice Assist", the counts of the chapter management
// panel and the random test's prompt; in the contents window the chapter
// management group.
std::vector<CaptionArea> breakersBlack()
{
    const Tone L = Tone::Light;
    return {
        kDrill(12, 727, 1256, 26, L), kDrill(246, 641, 114, 21, L), kDrill(1134, 380, 110, 24, L),
        kDrill(1126, 441, 124, 20, L), kDrill(203, 516, 212, 22, L),
        kContents(25, 563, 190, 25, L), kContents(262, 567, 104, 21, L), kContents(25, 587, 326, 20, L),
        kContents(25, 632, 326, 19, L),
        // The session mark stays white among them.
        kDrill(1076, 731, 20, 18, Tone::Both),
    };
}

// Beach 2 and Bluff draw the contents window's captions white when the
// window opens and black once chosen in the skin popup: one plate for the
// captions of each of its boxes.
std::vector<CaptionArea> contentsEitherWay()
{
    const Tone E = Tone::Both;
    return {
        kContents(16, 21, 357, 28, E),   // chapter list's heading row
        kContents(401, 20, 857, 157, E), // last session
        kContents(397, 199, 298, 200, E), // question bank
        kContents(711, 199, 547, 26, E), // incorrectly answered heading
        kContents(15, 557, 352, 97, E),  // chapter management
    };
}

// The printing center draws its radio buttons' and check box's captions
// black over the blue linen; the same spots carry white captions of the
// contents window, the drill window and the simulated exam.
std::vector<CaptionArea> linenEitherWay()
{
    const Tone E = Tone::Both;
    return {
        kPrinting(36, 46, 286, 142, E),   // the four print options
        kPrinting(414, 82, 364, 34, E),   // default or custom title
        kPrinting(1126, 128, 98, 27, E),  // "Number?"
    };
}

} // namespace

const std::vector<Artwork>& catalogue()
{
    static const std::vector<Artwork> all = {
        window("sunset", sunsetSea, 11, W),
        window("beach1.jpg", beachMidday, 12, W),
        window("Bluff.jpg", bluff, 13, W, contentsEitherWay()),
        window("Cherry.jpg", cherryBlossom, 14, W),
        window("Beach3.jpg", beachLagoon, 15, W),
        window("Beach22.jpg", beachGolden, 16, W, contentsEitherWay()),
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
        window("breakers", breakers, 36, W, breakersBlack()),
        panel("BreakersC", breakers, 36),
        panel("QuillmoorNitec.jpg", moorNight, 37, 0.5),
        window("QuillmoorNite.jpg", moorNight, 37, W),
        window("back1.jpg", blueLinen, 38, W, linenEitherWay()),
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
    keepLegible(img, art.captions, art.areas);
    return img;
}

} // namespace art
