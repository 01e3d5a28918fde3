/*
 * Paints the coastal scenes on a canvas 1000 units wide and h high, each scene layering shapes
 * back to front because later painting covers earlier. The five beach variants fill in a BeachLook
 * and hand it to drawBeach. drawBeach paints sky, sun, clouds, sea, island, glitter, sand, foam,
 * ripples, rocks, grass and palms in that order. The sunset, bluff, breakers and lighthouse scenes
 * draw directly with the shared helpers. rng is passed by reference through every helper, so
 * adding, removing or reordering a draw shifts everything drawn after it.
 */
#include "appearance/art/Scenes.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace art {
namespace {

// Its defaults describe a plain midday beach; each variant overrides only what differs. Vertical
// positions are fractions of h, horizontal ones are in the 1000-unit width.
struct BeachLook {
    Stops sky;
    Stops sea;
    double horizon = 0.45;                 // fractions of the height
    double shoreLeft = 0.70, shoreRight = 0.62;
    QPointF sun{780, 0.12};                // x in units, y as a fraction
    double sunRadius = 0;                  // 0: no sun drawn
    QColor sunCore{255, 250, 220}, sunHalo{255, 240, 200};
    int clouds = 4;
    QColor cloudLight{255, 255, 255}, cloudShade{200, 210, 225};
    QColor crest{255, 255, 255};
    QColor sandWet{176, 150, 110}, sandDry{236, 218, 180};
    bool glitter = false;
    bool island = false;
    int palms = 0;
    int rocks = 0;
    int grass = 0;
};

// Interpolates linearly from shoreLeft at x = 0 to shoreRight at x = 1000, then adds two sine
// wobbles of 9 and 4 units. With the defaults and h = 600, x = 0 gives 420 + 9·sin(0.7) ≈ 425.8.
double shoreAt(const BeachLook& look, double x, double h)
{
    const double t = x / 1000.0;
    return h * (look.shoreLeft + (look.shoreRight - look.shoreLeft) * t) + 9 * std::sin(x / 95.0 + 0.7) + 4 * std::sin(x / 33.0);
}

// The hump spans x − 110 to x + 120 and rises about 24 units above the horizon; its ends sit one
// unit below the horizon so no sky shows under it. The three palms stand 38 apart, grow from 42 to
// 58 units and lean from 0.15 to −0.05.
void island(QPainter& p, Rng& rng, double x, double horizon)
{
    QPainterPath hump(QPointF(x - 110, horizon + 1));
    hump.cubicTo(x - 60, horizon - 22, x + 40, horizon - 26, x + 120, horizon + 1);
    hump.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(54, 96, 74));
    p.drawPath(hump);
    for (int i = 0; i < 3; ++i)
        palm(p, rng, QPointF(x - 40 + i * 38, horizon - 14), 42 + 8 * i, 0.15 - 0.1 * i, QColor(60, 52, 40), QColor(36, 78, 50));
}

void drawBeach(QPainter& p, double h, Rng& rng, const BeachLook& look)
{
    const double horizon = h * look.horizon;
    // The sky runs one unit past the horizon so the sea painted over it leaves no seam.
    verticalFill(p, QRectF(0, 0, 1000, horizon + 1), look.sky);
    if (look.sunRadius > 0)
        sunDisc(p, QPointF(look.sun.x(), h * look.sun.y()), look.sunRadius, look.sunCore, look.sunHalo);
    for (int i = 0; i < look.clouds; ++i)
        cloud(p, rng, QPointF(rng.range(40, 960), horizon * rng.range(0.15, 0.75)), rng.range(140, 300), look.cloudLight, look.cloudShade);
    seaWithStreaks(p, rng, horizon, h, look.sea, look.crest, 700);
    if (look.island)
        island(p, rng, 300, horizon);
    if (look.glitter)
        glitter(p, rng, look.sun.x(), horizon, h * 0.8, 90, look.sunHalo);

    // Sand, with the wet band the last wave left and the foam on its edge.
    QPainterPath sand(QPointF(0, h));
    // The outline runs from the bottom-left corner along the shoreline in 5-unit steps to x =
    // 1005, past the right edge, then back down, so the sand covers the full width.
    for (double x = 0; x <= 1005; x += 5)
        sand.lineTo(x, shoreAt(look, x, h));
    sand.lineTo(1005, h);
    sand.closeSubpath();
    // The gradient starts 10 units above the highest point of the shore (the smaller fraction), so
    // the wet colour reaches the top of the sand at both ends.
    QLinearGradient g(0, h * std::min(look.shoreLeft, look.shoreRight) - 10, 0, h);
    g.setColorAt(0, look.sandWet);
    g.setColorAt(0.12, mix(look.sandWet, look.sandDry, 0.7));
    g.setColorAt(0.3, look.sandDry);
    g.setColorAt(1, look.sandDry.darker(108));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(sand);

    // Four foam lines, lifted band² × 7 = 0, 7, 28 and 63 units above the shore. The first is 5
    // wide at alpha 230; the others are 2.2 wide at alpha 125, 100 and 75.
    for (int band = 0; band < 4; ++band) {
        QPainterPath foam;
        const double lift = band * band * 7.0;
        for (double x = 0; x <= 1005; x += 4) {
            const double y = shoreAt(look, x, h) - lift + 2.5 * std::sin(x / 11.0 + band * 2) + 1.5 * std::sin(x / 4.3 + band);
            // The first point starts a fresh subpath, so each band is an open line rather than a
            // filled shape.
            if (x == 0)
                foam.moveTo(x, y);
            else
                foam.lineTo(x, y);
        }
        QPen pen(withAlpha(look.crest, band == 0 ? 230 : 150 - band * 25), band == 0 ? 5 : 2.2);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(foam);
    }
    // Footprints of the tide: faint ripples in the sand.
    for (int i = 0; i < 160; ++i) {
        const double x = rng.range(0, 1000);
        // The offset's bounds, 14 and the distance from the shore to the bottom edge, keep the
        // ripples in the sand between just below the foam and the bottom of the picture.
        const double y = shoreAt(look, x, h) + rng.range(14, h - shoreAt(look, x, h));
        p.setPen(QPen(withAlpha(look.sandDry.darker(125), 70), 1.2));
        // Qt arc angles are in sixteenths of a degree; 0 to 180·16 draws the upper half of a
        // 6-unit-high ellipse.
        p.drawArc(QRectF(x, y, rng.range(20, 60), 6), 0, 180 * 16);
    }
    for (int i = 0; i < look.rocks; ++i) {
        const double x = rng.range(30, 970);
        const double y = rng.range(horizon + 30, h * 0.95);
        // Rocks grow with distance below the horizon. Near the horizon the radius is about 10; at
        // the bottom edge it is 10 + 60 × (0.5 to 1), so 40 to 70.
        const double r = 10 + 60 * ((y - horizon) / (h - horizon)) * rng.range(0.5, 1.0);
        rock(p, rng, QPointF(x, y), r, QColor(96, 90, 86));
        p.setPen(QPen(withAlpha(look.crest, 170), 2.5));
        p.setBrush(Qt::NoBrush);
        // Arc from 200° sweeping 140° draws the lower part of a flat ellipse, a ring of surf
        // around the rock's foot.
        p.drawArc(QRectF(x - r * 1.5, y - r * 0.1, r * 3, r * 0.6), 200 * 16, 140 * 16);
    }
    for (int i = 0; i < look.grass; ++i) {
        const double x = rng.range(-20, 1020);
        // Tufts rise highest at the centre. The lift is scaled by 1 − |x − 500| / 700, which is 1
        // at x = 500 and about 0.26 at x = 1020.
        const double y = h - rng.range(0, h * 0.12) * (1.0 - std::abs(x - 500) / 700.0);
        grassTuft(p, rng, QPointF(x, y), rng.range(40, 110), QColor(128, 140, 70));
    }
    for (int i = 0; i < look.palms; ++i) {
        // Palms step in from the right edge at 930, 845 and so on. Each is shorter (0.72h, then
        // 0.60h), leans further left, and has its base just below the bottom edge.
        const double x = 930 - i * 85;
        palm(p, rng, QPointF(x, h * 1.02), h * (0.72 - i * 0.12), -0.22 - 0.08 * i, QColor(92, 74, 52), QColor(38, 92, 52));
    }
}

} // namespace

void beachMidday(QPainter& p, double h, Rng& rng)
{
    // Keeps the default shore, sun position, colours and features; it changes only the sky, sea, a
    // 22-unit sun and five clouds.
    BeachLook look;
    look.sky = {{0, QColor(38, 104, 190)}, {0.7, QColor(120, 176, 228)}, {1, QColor(206, 228, 242)}};
    look.sea = {{0, QColor(28, 92, 150)}, {0.35, QColor(26, 140, 170)}, {0.8, QColor(60, 190, 190)}, {1, QColor(120, 214, 200)}};
    look.sunRadius = 22;
    look.clouds = 5;
    drawBeach(p, h, rng, look);
}

void beachGolden(QPainter& p, double h, Rng& rng)
{
    BeachLook look;
    look.sky = {{0, QColor(74, 112, 170)}, {0.55, QColor(236, 190, 130)}, {1, QColor(250, 214, 150)}};
    look.sea = {{0, QColor(92, 110, 140)}, {0.5, QColor(44, 92, 128)}, {1, QColor(60, 124, 140)}};
    look.horizon = 0.5;
    look.shoreLeft = 0.74;
    look.shoreRight = 0.80;
    // The sun sits low at x = 300, 0.33h, just above the 0.5h horizon. glitter reads the same
    // sun.x, so the sparkle on the water stays under the sun.
    look.sun = QPointF(300, 0.33);
    look.sunRadius = 26;
    look.sunCore = QColor(255, 236, 170);
    look.sunHalo = QColor(255, 196, 110);
    look.cloudLight = QColor(255, 226, 190);
    look.cloudShade = QColor(190, 150, 140);
    look.crest = QColor(255, 238, 210);
    look.sandWet = QColor(150, 118, 84);
    look.sandDry = QColor(222, 186, 136);
    look.glitter = true;
    look.palms = 2;
    drawBeach(p, h, rng, look);
}

void beachLagoon(QPainter& p, double h, Rng& rng)
{
    BeachLook look;
    look.sky = {{0, QColor(20, 120, 210)}, {1, QColor(170, 224, 246)}};
    look.sea = {{0, QColor(16, 110, 160)}, {0.3, QColor(10, 170, 190)}, {0.75, QColor(70, 220, 210)}, {1, QColor(170, 238, 220)}};
    look.horizon = 0.42;
    look.shoreLeft = 0.78;
    look.shoreRight = 0.70;
    look.clouds = 3;
    look.sandWet = QColor(214, 200, 170);
    look.sandDry = QColor(250, 242, 222);
    // The island helper places it at x = 300 on the horizon; one palm is added at the right.
    look.island = true;
    look.palms = 1;
    drawBeach(p, h, rng, look);
}

void beachRocky(QPainter& p, double h, Rng& rng)
{
    // sunRadius stays 0, so this overcast scene draws no sun.
    BeachLook look;
    look.sky = {{0, QColor(98, 116, 140)}, {1, QColor(198, 206, 212)}};
    look.sea = {{0, QColor(64, 86, 104)}, {0.6, QColor(62, 110, 122)}, {1, QColor(96, 140, 140)}};
    look.horizon = 0.4;
    look.shoreLeft = 0.82;
    look.shoreRight = 0.76;
    look.clouds = 8;
    look.cloudLight = QColor(236, 238, 240);
    look.cloudShade = QColor(150, 158, 170);
    look.sandWet = QColor(120, 112, 100);
    look.sandDry = QColor(176, 166, 148);
    look.rocks = 14;
    drawBeach(p, h, rng, look);
}

void beachDuneGrass(QPainter& p, double h, Rng& rng)
{
    BeachLook look;
    look.sky = {{0, QColor(70, 140, 210)}, {1, QColor(222, 236, 246)}};
    look.sea = {{0, QColor(40, 110, 160)}, {1, QColor(90, 170, 180)}};
    look.horizon = 0.38;
    look.shoreLeft = 0.55;
    look.shoreRight = 0.5;
    look.sun = QPointF(160, 0.1);
    look.sunRadius = 20;
    look.clouds = 4;
    look.sandWet = QColor(190, 168, 128);
    look.sandDry = QColor(240, 224, 190);
    look.grass = 60;
    drawBeach(p, h, rng, look);
    // A weathered sand fence running into the dunes.
    for (int i = 0; i < 9; ++i) {
        const double x = 60 + i * 46.0, y = h * 0.86 - i * 10.0, len = 70 - i * 5.0;
        p.setPen(QPen(QColor(110, 92, 72), 7 - i * 0.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + 3, y - len));
    }
    p.setPen(QPen(QColor(130, 112, 90), 2));
    p.drawLine(QPointF(60, h * 0.86 - 52), QPointF(60 + 8 * 46.0, h * 0.86 - 80 - 8 * 5.0));
}

void sunsetSea(QPainter& p, double h, Rng& rng)
{
    const double horizon = h * 0.6;
    verticalFill(p, QRectF(0, 0, 1000, horizon + 1),
                 {{0, QColor(40, 30, 90)}, {0.35, QColor(130, 50, 120)}, {0.7, QColor(236, 110, 80)}, {1, QColor(255, 196, 100)}});
    // The disc's centre is 14 above the 0.6h horizon with radius 42.
    sunDisc(p, QPointF(620, horizon - 14), 42, QColor(255, 214, 120), QColor(255, 150, 60));
    // Long thin clouds, dark on top and lit from below by the low sun.
    p.setPen(Qt::NoPen);
    // Each cloud is a circular radial gradient stretched by w / th along x, so a radius-th ellipse
    // becomes w long. The second layer sits 0.6·th lower, is flatter, and is warm-coloured to
    // light the underside.
    for (int i = 0; i < 16; ++i) {
        const double y = horizon * rng.range(0.1, 0.85);
        const double x = rng.range(0, 1000), w = rng.range(120, 360), th = rng.range(4, 12);
        for (int layer = 0; layer < 2; ++layer) {
            // save/restore keeps each cloud's translate and scale from leaking into the next one.
            p.save();
            p.translate(x, y + layer * th * 0.6);
            p.scale(w / th, 1);
            QRadialGradient g(QPointF(0, 0), th);
            const QColor c = layer == 0 ? QColor(80, 36, 90, 170) : QColor(255, 160, 110, 190);
            g.setColorAt(0, c);
            g.setColorAt(0.6, withAlpha(c, c.alpha() / 2));
            g.setColorAt(1, withAlpha(c, 0));
            p.setBrush(g);
            p.drawEllipse(QPointF(0, 0), th, th * (layer == 0 ? 1.0 : 0.6));
            p.restore();
        }
    }
    seaWithStreaks(p, rng, horizon, h, {{0, QColor(120, 60, 90)}, {0.4, QColor(60, 36, 80)}, {1, QColor(24, 20, 52)}}, QColor(255, 150, 120), 600);
    // The glitter column is centred on x = 620, the sun's x, so the reflection lines up with the
    // disc.
    glitter(p, rng, 620, horizon + 2, h, 110, QColor(255, 190, 100));
    // A dark headland on the left horizon.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 16, 40));
    QPainterPath land(QPointF(0, horizon + 2));
    land.lineTo(0, horizon - 60);
    land.cubicTo(80, horizon - 70, 160, horizon - 30, 230, horizon - 18);
    land.cubicTo(280, horizon - 10, 320, horizon - 4, 360, horizon + 2);
    land.closeSubpath();
    p.drawPath(land);
}

void bluff(QPainter& p, double h, Rng& rng)
{
    const double horizon = h * 0.46;
    verticalFill(p, QRectF(0, 0, 1000, horizon + 1), {{0, QColor(60, 120, 196)}, {1, QColor(200, 222, 238)}});
    for (int i = 0; i < 4; ++i)
        cloud(p, rng, QPointF(rng.range(450, 980), horizon * rng.range(0.2, 0.7)), rng.range(150, 260), Qt::white, QColor(196, 206, 222));
    seaWithStreaks(p, rng, horizon, h, {{0, QColor(30, 80, 130)}, {1, QColor(40, 120, 150)}}, Qt::white, 800);
    // A far headland across the bay.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 140, 160));
    QPainterPath far(QPointF(700, horizon + 1));
    far.cubicTo(760, horizon - 30, 880, horizon - 34, 1010, horizon - 26);
    far.lineTo(1010, horizon + 1);
    far.closeSubpath();
    p.drawPath(far);

    // The cliff: a grassy top and a layered face dropping into the sea.
    QPainterPath face(QPointF(-5, h * 0.22));
    face.cubicTo(150, h * 0.18, 330, h * 0.2, 470, h * 0.24);
    face.cubicTo(500, h * 0.36, 520, h * 0.5, 560, h * 0.62);
    face.cubicTo(590, h * 0.72, 610, h * 0.86, 640, h + 5);
    face.lineTo(-5, h + 5);
    face.closeSubpath();
    // The horizontal gradient brightens towards the outer face and darkens at its edge near x =
    // 620.
    QLinearGradient rockGrad(300, 0, 620, 0);
    rockGrad.setColorAt(0, QColor(150, 116, 84));
    rockGrad.setColorAt(0.7, QColor(196, 160, 118));
    rockGrad.setColorAt(1, QColor(120, 92, 66));
    p.setBrush(rockGrad);
    p.drawPath(face);
    p.save();
    // The strata and cracks are clipped to the cliff face so none spill onto the sea or sky.
    p.setClipPath(face);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 34; ++i) {
        // There are 34 strata from 0.26h in steps of 0.022h, the last at 0.986h. Each dips 0.03
        // per unit, about 20 units across 660.
        const double y = h * 0.26 + i * h * 0.022;
        p.setPen(QPen(QColor(90, 66, 48, int(rng.range(60, 140))), rng.range(1, 4)));
        QPainterPath stratum(QPointF(0, y));
        for (double x = 0; x <= 660; x += 20)
            stratum.lineTo(x, y + 5 * std::sin(x / 70.0 + i) + x * 0.03);
        p.drawPath(stratum);
    }
    for (int i = 0; i < 40; ++i) {
        const double x = rng.range(380, 640), y = rng.range(h * 0.25, h);
        p.setPen(QPen(QColor(70, 50, 36, 150), rng.range(1, 2.5)));
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(-8, 8), y + rng.range(20, 60)));
    }
    p.restore();
    // A turf strip hugs the cliff top 2 units above the rock edge, then returns along a lower edge
    // near 0.27h. The grass covers the top of the strata drawn before it.
    QPainterPath turf(QPointF(-5, h * 0.22 - 2));
    turf.cubicTo(150, h * 0.18 - 2, 330, h * 0.2 - 2, 475, h * 0.24 - 2);
    turf.lineTo(470, h * 0.27);
    turf.cubicTo(330, h * 0.24, 150, h * 0.23, -5, h * 0.27);
    turf.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(84, 130, 60));
    p.drawPath(turf);
    for (int i = 0; i < 60; ++i) {
        const double x = rng.range(0, 470);
        grassTuft(p, rng, QPointF(x, h * (0.22 - 0.04 * std::sin(x / 470.0 * M_PI)) + 8), rng.range(10, 22), QColor(96, 146, 66));
    }
    // Surf breaking along the foot of the cliff.
    for (int i = 0; i < 400; ++i) {
        // Samples the face between 30% and 62% of its path length; points less than 10 units below
        // the horizon are skipped, so surf forms only where the cliff meets the sea.
        const QPointF edge = face.pointAtPercent(rng.range(0.3, 0.62));
        if (edge.y() < horizon + 10)
            continue;
        // spread runs from 0 at the horizon to 1 at the bottom, so foam nearer the viewer is
        // larger and reaches further from the cliff.
        const double spread = (edge.y() - horizon) / (h - horizon);
        const QPointF at = edge + QPointF(rng.range(-4, 30) * (0.5 + spread), rng.range(-6, 6));
        radialGlow(p, at, rng.range(4, 14) * (0.5 + spread), QColor(255, 255, 255, int(rng.range(80, 200))));
    }
}

void breakers(QPainter& p, double h, Rng& rng)
{
    const double horizon = h * 0.34;
    verticalFill(p, QRectF(0, 0, 1000, horizon + 1), {{0, QColor(110, 130, 150)}, {1, QColor(220, 226, 228)}});
    for (int i = 0; i < 6; ++i)
        cloud(p, rng, QPointF(rng.range(0, 1000), horizon * rng.range(0.15, 0.7)), rng.range(200, 360), QColor(240, 242, 244), QColor(150, 160, 174));
    seaWithStreaks(p, rng, horizon, h, {{0, QColor(40, 70, 90)}, {1, QColor(30, 80, 96)}}, QColor(230, 240, 240), 500);
    // Three rollers, far to near; each a lit green face under a foaming crest.
    for (int k = 0; k < 3; ++k) {
        // The rollers run far to near. Their bases are at 0.48h, 0.68h and 0.88h and their heights
        // are 40, 110 and 180, so each nearer wave covers the foot of the one behind it.
        const double base = h * (0.48 + k * 0.2);
        const double height = 40 + k * 70.0;
        // The crest's noise uses a fixed seed of 40 + k, not rng, so the crest shape does not
        // shift with the scene's other draws.
        const std::uint32_t seed = 40u + std::uint32_t(k);
        QPainterPath body(QPointF(-5, h + 5));
        QPainterPath crest;
        for (double x = -5; x <= 1005; x += 5) {
            // The sine envelope of the shifted, clamped position peaks where (x + 200k) = 600: x =
            // 600 for the far wave and x = 200 for the nearest. The 0.6 power flattens the top.
            // The same formula is repeated for the spray and streaks below, and all three must
            // match to stay on the crest.
            const double swell = std::pow(std::sin(M_PI * std::clamp((x + 200 * k) / 1200.0, 0.0, 1.0)), 0.6);
            const double y = base - height * swell - 12 * (fbm(x / 80.0, k, 3, seed) - 0.5);
            body.lineTo(x, y);
            if (x == -5)
                crest.moveTo(x, y);
            else
                crest.lineTo(x, y);
        }
        body.lineTo(1005, h + 5);
        body.closeSubpath();
        QLinearGradient face(0, base - height, 0, base + 60);
        face.setColorAt(0, QColor(110, 190, 170));
        face.setColorAt(0.35, QColor(40, 120, 120));
        face.setColorAt(1, QColor(18, 54, 70));
        p.setPen(Qt::NoPen);
        p.setBrush(face);
        p.drawPath(body);
        p.setBrush(Qt::NoBrush);
        for (int j = 0; j < 4; ++j) {
            p.setPen(QPen(QColor(255, 255, 255, 230 - j * 50), 14 + k * 6 - j * 3, Qt::SolidLine, Qt::RoundCap));
            // Four copies of the crest stack downward by 4 + 2k units with falling alpha and
            // width, thickening the foam line.
            p.drawPath(crest.translated(0, j * (4 + k * 2)));
        }
        for (int i = 0; i < 300 + k * 250; ++i) {
            const double x = rng.range(0, 1000);
            const double swell = std::pow(std::sin(M_PI * std::clamp((x + 200 * k) / 1200.0, 0.0, 1.0)), 0.6);
            // Spray is lifted above the crest line by squared unit draws scaled by swell, so most
            // of it sits near the crest and none rises where the wave is flat.
            const double y = base - height * swell - std::pow(rng.unit(), 2) * (20 + 40 * k) * swell + rng.range(-6, 6);
            radialGlow(p, QPointF(x, y), rng.range(2, 6 + 5 * k), QColor(255, 255, 255, int(rng.range(50, 170))));
        }
        // Streaks of foam running down the face.
        for (int i = 0; i < 80 + 40 * k; ++i) {
            const double x = rng.range(0, 1000);
            const double swell = std::pow(std::sin(M_PI * std::clamp((x + 200 * k) / 1200.0, 0.0, 1.0)), 0.6);
            const double y = base - height * swell + rng.range(8, height * 0.9 + 20);
            p.setPen(QPen(QColor(230, 250, 245, int(rng.range(40, 120))), rng.range(1, 3)));
            p.drawLine(QPointF(x, y), QPointF(x + rng.range(-30, 30), y + rng.range(2, 10)));
        }
    }
}

void drawLighthouseTower(QPainter& p, QPointF base, double height, bool lit)
{
    // Worked for h = 600: height 348 gives half-widths of about 55.7 at the base and 34.8 at the
    // top.
    const double baseHalf = height * 0.16, topHalf = height * 0.1;   // the tower's half widths
    const double top = base.y() - height;
    QPainterPath tower(QPointF(base.x() - baseHalf, base.y()));
    tower.lineTo(base.x() - topHalf, top);
    tower.lineTo(base.x() + topHalf, top);
    tower.lineTo(base.x() + baseHalf, base.y());
    tower.closeSubpath();
    QLinearGradient shade(base.x() - baseHalf, 0, base.x() + baseHalf, 0);
    shade.setColorAt(0, QColor(250, 250, 246));
    shade.setColorAt(0.6, QColor(226, 226, 220));
    shade.setColorAt(1, QColor(150, 150, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(tower);
    p.save();
    // Clipping to the tapered outline makes the full-width red bands follow the tower's slanting
    // sides. The bands start at 12%, 36%, 60% and 84% down and are each 12% tall.
    p.setClipPath(tower);
    QLinearGradient red(base.x() - baseHalf, 0, base.x() + baseHalf, 0);
    red.setColorAt(0, QColor(214, 40, 36));
    red.setColorAt(0.6, QColor(186, 26, 26));
    red.setColorAt(1, QColor(110, 14, 16));
    for (int band = 0; band < 4; ++band) {
        const double y = top + height * (0.12 + band * 0.24);
        p.fillRect(QRectF(base.x() - baseHalf, y, baseHalf * 2, height * 0.12), red);
    }
    p.restore();
    // Gallery, lantern and cap.
    p.setBrush(QColor(40, 40, 44));
    p.drawRect(QRectF(base.x() - topHalf * 1.5, top - height * 0.02, topHalf * 3, height * 0.025));
    const QRectF lantern(base.x() - topHalf * 0.8, top - height * 0.12, topHalf * 1.6, height * 0.1);
    QLinearGradient glass(lantern.topLeft(), lantern.bottomLeft());
    // lit switches the lantern glass from cool to warm, and below it adds a glow around the
    // lantern.
    glass.setColorAt(0, lit ? QColor(255, 250, 200) : QColor(170, 200, 210));
    glass.setColorAt(1, lit ? QColor(255, 200, 80) : QColor(90, 120, 140));
    p.setBrush(glass);
    p.drawRect(lantern);
    p.setPen(QPen(QColor(40, 40, 44), height * 0.006));
    for (int i = 1; i < 3; ++i)
        p.drawLine(QPointF(lantern.left() + lantern.width() * i / 3, lantern.top()), QPointF(lantern.left() + lantern.width() * i / 3, lantern.bottom()));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 24, 24));
    // The red cap is the upper half of an ellipse sitting on the lantern's top edge.
    p.drawChord(QRectF(base.x() - topHalf, lantern.top() - topHalf * 0.8, topHalf * 2, topHalf * 1.6), 0, 180 * 16);
    if (lit)
        radialGlow(p, lantern.center(), height * 0.14, QColor(255, 240, 170, 200));
}

void lighthouse(QPainter& p, double h, Rng& rng)
{
    const double horizon = h * 0.7;
    verticalFill(p, QRectF(0, 0, 1000, horizon + 1), {{0, QColor(24, 46, 96)}, {0.6, QColor(110, 110, 160)}, {1, QColor(248, 170, 120)}});
    stars(p, rng, QRectF(0, 0, 1000, horizon * 0.45), 120);
    seaWithStreaks(p, rng, horizon, h, {{0, QColor(90, 80, 120)}, {1, QColor(20, 36, 70)}}, QColor(255, 200, 160), 300);
    const QPointF base(520, h * 0.83);
    const double height = h * 0.58;
    // Beams first so the tower stands in front of them.
    const QPointF lamp(base.x(), base.y() - height * 1.07);
    for (int side : {-1, 1}) {
        QPainterPath beam(lamp);
        // Each beam is a triangle from the lamp to just past one side edge, 170 units above to 40
        // below the lamp. A gradient fades it to transparent at the edge.
        beam.lineTo(side < 0 ? -10 : 1010, lamp.y() - 170);
        beam.lineTo(side < 0 ? -10 : 1010, lamp.y() + 40);
        beam.closeSubpath();
        QLinearGradient g(lamp, QPointF(side < 0 ? 0 : 1000, lamp.y()));
        g.setColorAt(0, QColor(255, 244, 190, 170));
        g.setColorAt(1, QColor(255, 244, 190, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(beam);
    }
    drawLighthouseTower(p, base, height, true);
    // The rocks come after the tower so they sit in front of its base.
    for (int i = 0; i < 9; ++i)
        rock(p, rng, QPointF(rng.range(120, 900), h * rng.range(0.84, 0.97)), rng.range(50, 120), QColor(70, 62, 70));
}

} // namespace art
