/*
 * Paints the inland scenes on the same 1000-unit-wide canvas: desert dunes, a moor in three
 * lights, cherry blossom and apples on a table. Parameter structs (DuneLook, MoorLook) carry each
 * variant's palette into drawDunes and drawMoor, which paint rows far to near so nearer rows cover
 * farther ones. ridgeY reproduces the fractal ridge line so the cottage and heather can be placed
 * on a hill's surface. branch recurses to build the blossom trees. All randomness comes from the
 * shared rng in drawing order.
 */
#include "appearance/art/Scenes.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace art {
namespace {

struct DuneLook {
    Stops sky;
    // Far rows mix their lit and shadow colours towards haze.
    QColor haze, lit, shadow;
    double sunX;
};

void dune(QPainter& p, Rng& rng, QPointF peak, double left, double right, double bottom, const QColor& lit, const QColor& shadow)
{
    // left and right are the dune's extents from the peak; bottom is its foot line. The ridge
    // curves from the peak down to a foot a quarter of the right extent past the peak.
    const QPointF l(peak.x() - left, bottom), r(peak.x() + right, bottom);
    const QPointF foot(peak.x() + right * 0.25, bottom);
    QPainterPath ridgeLine(peak);
    ridgeLine.cubicTo(peak + QPointF(right * 0.05, (bottom - peak.y()) * 0.4), foot + QPointF(-right * 0.05, -(bottom - peak.y()) * 0.3), foot);

    QPainterPath litFace(l);
    litFace.cubicTo(l + QPointF(left * 0.45, -(bottom - peak.y()) * 0.15), peak + QPointF(-left * 0.35, 0), peak);
    // The windward face and the slip face both take their inner edge from ridgeLine (the slip face
    // reversed), so the two meet exactly with no gap.
    litFace.connectPath(ridgeLine);
    litFace.closeSubpath();
    QLinearGradient lg(peak, QPointF(peak.x() - left * 0.5, bottom));
    lg.setColorAt(0, lit.lighter(118));
    lg.setColorAt(1, mix(lit, shadow, 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(lg);
    p.drawPath(litFace);

    QPainterPath slip(peak);
    slip.cubicTo(peak + QPointF(right * 0.35, 0), r + QPointF(-right * 0.4, -(bottom - peak.y()) * 0.2), r);
    slip.lineTo(foot);
    slip.connectPath(ridgeLine.toReversed());
    slip.closeSubpath();
    QLinearGradient sg(peak, QPointF(peak.x() + right * 0.6, bottom));
    sg.setColorAt(0, shadow.darker(115));
    sg.setColorAt(1, shadow);
    p.setBrush(sg);
    p.drawPath(slip);

    // Wind ripples on the sunny face.
    p.save();
    // The ripples are clipped to the sunny face. There are 26 lines from 10% to almost 100% of the
    // height, slanting 0.08 per unit. Their pen widens with dune height: 1 + height / 260.
    p.setClipPath(litFace);
    p.setBrush(Qt::NoBrush);
    const double height = bottom - peak.y();
    for (int i = 0; i < 26; ++i) {
        const double y = peak.y() + height * (0.1 + 0.9 * i / 26.0);
        QPainterPath ripple(QPointF(peak.x() - left, y));
        for (double x = peak.x() - left; x <= peak.x() + right; x += 12)
            ripple.lineTo(x, y + 3 * std::sin((x + i * 17) / 23.0) + (x - peak.x()) * 0.08);
        p.setPen(QPen(withAlpha(shadow, int(rng.range(40, 90))), 1.0 + height / 260));
        p.drawPath(ripple);
    }
    p.restore();
}

void drawDunes(QPainter& p, double h, Rng& rng, const DuneLook& look)
{
    verticalFill(p, QRectF(0, 0, 1000, h), look.sky);
    sunDisc(p, QPointF(look.sunX, h * 0.14), 20, QColor(255, 250, 230), QColor(255, 236, 200));
    const double bases[] = {0.5, 0.62, 0.78, 1.0};
    const double heights[] = {0.07, 0.11, 0.17, 0.26};
    const int counts[] = {4, 3, 2, 2};
    for (int k = 0; k < 4; ++k) {
        // depth is 0, 1/3, 2/3 and 1. The colours take 0.4, 0.6, 0.8 and then all of the look's
        // colour against haze.
        const double depth = k / 3.0;                        // 0 far .. 1 near
        const double base = h * bases[k];
        const QColor lit = mix(look.haze, look.lit, 0.4 + 0.6 * depth);
        const QColor shadow = mix(look.haze, look.shadow, 0.4 + 0.6 * depth);
        // The sand plain of this row, gently rolling, darker towards the viewer.
        const double plainTop = base - h * heights[k] * 0.3;
        QPainterPath plain(QPointF(-5, h + 5));
        for (double x = -5; x <= 1005; x += 10)
            plain.lineTo(x, plainTop + h * 0.012 * std::sin(x / 130.0 + k * 1.7));
        plain.lineTo(1005, h + 5);
        plain.closeSubpath();
        QLinearGradient pg(0, plainTop, 0, plainTop + h * 0.25);
        pg.setColorAt(0, lit.lighter(106));
        pg.setColorAt(1, mix(lit, shadow, 0.45));
        p.setPen(Qt::NoPen);
        p.setBrush(pg);
        p.drawPath(plain);
        for (int i = 0; i < counts[k]; ++i) {
            // The width is split into counts[k] equal slots, with each peak placed between 25% and
            // 85% across its own slot. Four far dunes sit 250 apart; two near ones sit 500 apart.
            const double x = (i + rng.range(0.25, 0.85)) * 1000.0 / counts[k];
            const double height = h * heights[k] * rng.range(0.8, 1.2);
            // The windward span is 2.6–3.4 times the dune's height. The slip face takes 45–60% of
            // that, giving the steep lee side.
            const double span = height * rng.range(2.6, 3.4);
            dune(p, rng, QPointF(x, base - height), span, span * rng.range(0.45, 0.6), base + h * 0.04, lit, shadow);
        }
    }
}

// The height of a fractal ridge at x; shared with `ridge()` so a cottage can
// stand on a hill.
double ridgeY(double x, double y, double roughness, double scale, std::uint32_t seed)
{
    return y - roughness * (fbm(x / scale, 0.5, 5, seed) - 0.5) * 2;
}

struct MoorLook {
    Stops sky;
    // The number of colours sets the number of hill layers drawn.
    std::vector<QColor> hills;   // far to near
    QColor heather, wall;
    bool night;
    std::uint32_t seed;
};

void cottage(QPainter& p, QPointF base, double size, bool night)
{
    // base is the bottom centre. The wall is 2·size wide and 0.8·size tall, and the roof overhangs
    // by 0.15·size on each side.
    const QRectF wall(base.x() - size, base.y() - size * 0.8, size * 2, size * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(night ? QColor(60, 64, 80) : QColor(232, 228, 214));
    p.drawRect(wall);
    QPainterPath roof(QPointF(wall.left() - size * 0.15, wall.top()));
    roof.lineTo(wall.left() + size * 0.3, wall.top() - size * 0.6);
    roof.lineTo(wall.right() - size * 0.3, wall.top() - size * 0.6);
    roof.lineTo(wall.right() + size * 0.15, wall.top());
    roof.closeSubpath();
    p.setBrush(night ? QColor(24, 26, 36) : QColor(70, 74, 86));
    p.drawPath(roof);
    p.drawRect(QRectF(wall.right() - size * 0.55, wall.top() - size * 0.85, size * 0.2, size * 0.45));
    const QColor window = night ? QColor(255, 210, 110) : QColor(60, 70, 84);
    for (int i = 0; i < 3; ++i) {
        const QRectF pane(wall.left() + size * (0.25 + i * 0.6), wall.top() + size * 0.22, size * 0.3, size * 0.26);
        // At night the glow goes down before each pane, so the lit pane sits over its own halo.
        if (night)
            radialGlow(p, pane.center(), size * 0.7, QColor(255, 200, 100, 110));
        p.setBrush(window);
        p.drawRect(pane);
    }
}

void drawMoor(QPainter& p, double h, Rng& rng, const MoorLook& look)
{
    verticalFill(p, QRectF(0, 0, 1000, h), look.sky);
    if (look.night) {
        // At night the stars are confined to the upper 55%, and the moon at (760, 0.18h) is drawn
        // as a halo, a disc and two crater ellipses.
        stars(p, rng, QRectF(0, 0, 1000, h * 0.55), 420);
        radialGlow(p, QPointF(760, h * 0.18), 150, QColor(200, 214, 255, 70));
        p.setBrush(QColor(246, 244, 226));
        p.drawEllipse(QPointF(760, h * 0.18), 34, 34);
        p.setBrush(QColor(226, 222, 200));
        p.drawEllipse(QPointF(748, h * 0.17), 7, 6);
        p.drawEllipse(QPointF(772, h * 0.2), 5, 4);
    } else {
        for (int i = 0; i < 6; ++i)
            cloud(p, rng, QPointF(rng.range(0, 1000), h * rng.range(0.08, 0.35)), rng.range(160, 320), QColor(255, 255, 255),
                  QColor(180, 190, 206));
    }
    const int layers = int(look.hills.size());
    for (int k = 0; k < layers; ++k) {
        // For four hills: tops near 0.48h, 0.60h, 0.72h and 0.84h; roughness 40–115; noise scale
        // 260–170. Each layer's seed is offset by 7k.
        const double y = h * (0.48 + 0.12 * k);
        const double rough = 40 + 25 * k, scale = 260 - 30 * k;
        const std::uint32_t seed = look.seed + std::uint32_t(k) * 7u;
        const QPainterPath hill = ridge(1000, h + 5, y, rough, scale, seed);
        QLinearGradient g(0, y - rough, 0, h);
        g.setColorAt(0, look.hills[std::size_t(k)].lighter(110));
        g.setColorAt(1, look.hills[std::size_t(k)].darker(125));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(hill);
        // The farthest layer gets no patches. Later layers get 500·k, so nearer hills look denser.
        if (k >= 1) {
            p.save();
            p.setClipPath(hill);
            const int patches = 500 * k;
            for (int i = 0; i < patches; ++i) {
                const double x = rng.range(0, 1000);
                // Points fall at least 3 units below that layer's ridge line. near grows towards 1
                // at the bottom edge and enlarges patches closer to the viewer.
                const double py = ridgeY(x, y, rough, scale, seed) + rng.range(3, h - y + rough);
                const double near = (py - y + rough) / (h - y + rough);
                const double r = rng.range(1.5, 4) * (1 + k * 0.4) * (0.6 + near);
                // Heather or dark grass is chosen by noise over position, not by rng, so like
                // patches gather into areas.
                const double heathery = fbm(x / 120.0, py / 60.0, 3, seed + 1);
                const QColor tuft = heathery > 0.5 ? look.heather : look.hills[std::size_t(k)].darker(130);
                p.setBrush(withAlpha(tuft, int(rng.range(40, 120))));
                p.drawEllipse(QPointF(x, py), r * 2.0, r);
            }
            p.restore();
        }
        if (k == 1)
            cottage(p, QPointF(640, ridgeY(640, y, rough, scale, seed) + 24), 26, look.night);
        if (k == layers - 1) {
            // A dry-stone wall climbing across the near hill.
            p.save();
            p.setClipPath(hill);
            for (double x = 0; x < 1000; x += 4) {
                // The wall climbs from 0.9h at the left to 0.8h at the right. Stone size shrinks
                // from 1.3 to 0.8 scale, so the wall recedes. Each step lays a second stone above
                // the first.
                const double wallY = h * (0.9 - 0.1 * x / 1000) + 6 * std::sin(x / 160.0);
                const double stoneScale = 1.3 - 0.5 * x / 1000;
                p.setBrush(mix(look.wall, look.wall.darker(160), rng.unit()));
                p.drawEllipse(QPointF(x, wallY), 4.0 * stoneScale, 2.8 * stoneScale);
                p.drawEllipse(QPointF(x + 2, wallY - 4 * stoneScale), 3.6 * stoneScale, 2.6 * stoneScale);
            }
            p.restore();
        }
    }
}

void blossom(QPainter& p, Rng& rng, QPointF c, double r)
{
    const double turn = rng.range(0, M_PI);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        // There are five petals 72° apart, all turned by one random offset. Each is an ellipse
        // pushed out along its own rotated axis.
        const double a = turn + M_PI * 2 * i / 5;
        p.save();
        p.translate(c);
        p.rotate(a * 180 / M_PI);
        QRadialGradient g(QPointF(r * 0.55, 0), r * 0.6);
        g.setColorAt(0, QColor(255, 236, 242));
        g.setColorAt(1, QColor(246, 168, 196));
        p.setBrush(g);
        p.drawEllipse(QPointF(r * 0.55, 0), r * 0.55, r * 0.42);
        p.restore();
    }
    p.setBrush(QColor(214, 80, 120));
    p.drawEllipse(c, r * 0.2, r * 0.2);
    p.setBrush(QColor(255, 220, 120));
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(c + QPointF(std::cos(i * 1.3) * r * 0.22, std::sin(i * 1.3) * r * 0.22), r * 0.05, r * 0.05);
}

// Draws one curved segment, then recurses with 2 or 3 children at depth − 1. Each child turns by
// up to ±0.7 rad, is 60–80% as long and 62% as wide. A depth-4 branch yields at most 1 + 3 + 9 +
// 27 + 81 = 121 segments.
void branch(QPainter& p, Rng& rng, QPointF from, double angle, double length, double width, int depth)
{
    const QPointF to = from + QPointF(std::cos(angle) * length, std::sin(angle) * length);
    const QPointF bend = (from + to) / 2 + QPointF(rng.range(-0.15, 0.15) * length, rng.range(-0.15, 0.15) * length);
    QPainterPath path(from);
    path.quadTo(bend, to);
    p.setPen(QPen(QColor(72, 46, 42), width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // Only segments at depth 3 or below carry blossoms, so a depth-4 trunk stays bare.
    if (depth <= 3) {
        const int flowers = 2 + int(rng.unit() * 4);
        for (int i = 0; i < flowers; ++i) {
            const double t = rng.range(0.3, 1.0);
            const QPointF at = path.pointAtPercent(t) + QPointF(rng.range(-14, 14), rng.range(-14, 14));
            blossom(p, rng, at, rng.range(8, 15));
        }
    }
    if (depth == 0)
        return;
    const int children = 2 + (rng.unit() < 0.4 ? 1 : 0);
    for (int i = 0; i < children; ++i)
        branch(p, rng, to, angle + rng.range(-0.7, 0.7), length * rng.range(0.6, 0.8), width * 0.62, depth - 1);
}

void apple(QPainter& p, Rng& rng, QPointF c, double r, const QColor& light, const QColor& body, const QColor& dark)
{
    QPainterPath shape(QPointF(c.x(), c.y() - r * 0.72));
    shape.cubicTo(c.x() + r * 0.35, c.y() - r * 1.05, c.x() + r * 1.05, c.y() - r * 0.95, c.x() + r * 1.02, c.y() - r * 0.1);
    shape.cubicTo(c.x() + r * 1.0, c.y() + r * 0.6, c.x() + r * 0.55, c.y() + r * 1.0, c.x() + r * 0.2, c.y() + r * 0.95);
    shape.cubicTo(c.x() + r * 0.08, c.y() + r * 0.9, c.x() - r * 0.08, c.y() + r * 0.9, c.x() - r * 0.2, c.y() + r * 0.95);
    shape.cubicTo(c.x() - r * 0.55, c.y() + r * 1.0, c.x() - r * 1.0, c.y() + r * 0.6, c.x() - r * 1.02, c.y() - r * 0.1);
    // The outline is closed by five cubics starting and ending at the top dimple, 0.72r above the
    // centre.
    shape.cubicTo(c.x() - r * 1.05, c.y() - r * 0.95, c.x() - r * 0.35, c.y() - r * 1.05, c.x(), c.y() - r * 0.72);
    // Its shadow on the table.
    QRadialGradient sh(QPointF(c.x() + r * 0.3, c.y() + r * 0.95), r * 1.2);
    sh.setColorAt(0, QColor(40, 24, 10, 150));
    sh.setColorAt(1, QColor(40, 24, 10, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sh);
    p.drawEllipse(QPointF(c.x() + r * 0.3, c.y() + r * 0.95), r * 1.3, r * 0.28);

    // The focal point sits up and to the left of the centre, so the light colour gathers there.
    QRadialGradient g(c, r * 1.1, c + QPointF(-r * 0.4, -r * 0.4));
    g.setColorAt(0, light);
    g.setColorAt(0.55, body);
    g.setColorAt(1, dark);
    p.setBrush(g);
    p.drawPath(shape);
    p.save();
    p.setClipPath(shape);
    for (int i = 0; i < 40; ++i) {
        const double x = c.x() + rng.range(-r, r);
        QPainterPath streak(QPointF(x, c.y() - r));
        streak.quadTo(x + (x - c.x()) * 0.3, c.y(), x, c.y() + r);
        p.setPen(QPen(QColor(255, 220, 120, int(rng.range(6, 22))), rng.range(1, 2.5)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(streak);
    }
    p.restore();
    radialGlow(p, c + QPointF(-r * 0.45, -r * 0.38), r * 0.28, QColor(255, 255, 255, 190));
    QPainterPath stem(QPointF(c.x(), c.y() - r * 0.7));
    stem.quadTo(c.x() + r * 0.02, c.y() - r * 1.05, c.x() + r * 0.15, c.y() - r * 1.2);
    p.setPen(QPen(QColor(90, 60, 30), r * 0.06, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    QPainterPath leaf(QPointF(c.x() + r * 0.06, c.y() - r * 0.95));
    leaf.quadTo(c.x() + r * 0.3, c.y() - r * 1.3, c.x() + r * 0.75, c.y() - r * 1.15);
    leaf.quadTo(c.x() + r * 0.4, c.y() - r * 0.85, c.x() + r * 0.06, c.y() - r * 0.95);
    QLinearGradient lg(c + QPointF(0, -r * 1.3), c + QPointF(r * 0.6, -r * 0.9));
    lg.setColorAt(0, QColor(120, 190, 70));
    lg.setColorAt(1, QColor(40, 110, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(lg);
    p.drawPath(leaf);
    p.setPen(QPen(QColor(30, 80, 30), r * 0.012));
    p.drawLine(QPointF(c.x() + r * 0.08, c.y() - r * 0.96), QPointF(c.x() + r * 0.7, c.y() - r * 1.14));
}

} // namespace

void dunesNoon(QPainter& p, double h, Rng& rng)
{
    drawDunes(p, h, rng, {{{0, QColor(40, 110, 200)}, {0.5, QColor(150, 196, 230)}, {1, QColor(230, 220, 200)}},
                          QColor(226, 214, 196), QColor(246, 180, 104), QColor(150, 76, 40), 170});
}

void moorDay(QPainter& p, double h, Rng& rng)
{
    drawMoor(p, h, rng, {{{0, QColor(80, 130, 190)}, {1, QColor(214, 226, 236)}},
                         {QColor(150, 168, 178), QColor(118, 146, 96), QColor(98, 130, 70), QColor(80, 112, 56)},
                         QColor(140, 80, 130), QColor(150, 146, 140), false, 300});
}

void moorDayLate(QPainter& p, double h, Rng& rng)
{
    drawMoor(p, h, rng, {{{0, QColor(90, 120, 176)}, {0.7, QColor(230, 200, 170)}, {1, QColor(246, 220, 180)}},
                         {QColor(168, 160, 170), QColor(128, 136, 90), QColor(110, 120, 64), QColor(92, 100, 50)},
                         QColor(150, 84, 120), QColor(160, 150, 136), false, 300});
}

void moorNight(QPainter& p, double h, Rng& rng)
{
    drawMoor(p, h, rng, {{{0, QColor(4, 8, 26)}, {0.6, QColor(18, 30, 66)}, {1, QColor(40, 56, 96)}},
                         {QColor(30, 40, 66), QColor(22, 32, 50), QColor(16, 26, 40), QColor(10, 18, 30)},
                         QColor(44, 30, 60), QColor(50, 56, 70), true, 300});
}

void cherryBlossom(QPainter& p, double h, Rng& rng)
{
    verticalFill(p, QRectF(0, 0, 1000, h), {{0, QColor(150, 196, 236)}, {0.7, QColor(236, 228, 240)}, {1, QColor(250, 232, 238)}});
    for (int i = 0; i < 60; ++i)
        radialGlow(p, QPointF(rng.range(0, 1000), rng.range(0, h)), rng.range(20, 70), QColor(255, 190, 214, int(rng.range(40, 110))));
    // Branches grow in from the left edge, the right edge and the top. The scattered petals
    // painted after them fall over the branches.
    branch(p, rng, QPointF(-20, h * 0.08), 0.35, 260, 30, 4);
    branch(p, rng, QPointF(1020, h * 0.5), M_PI + 0.45, 240, 26, 4);
    branch(p, rng, QPointF(380, -20), 1.9, 160, 14, 3);
    for (int i = 0; i < 80; ++i) {
        p.save();
        p.translate(rng.range(0, 1000), rng.range(0, h));
        p.rotate(rng.range(0, 360));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 190, 210, int(rng.range(120, 230))));
        p.drawEllipse(QPointF(0, 0), rng.range(4, 8), rng.range(2.5, 4));
        p.restore();
    }
}

void apples(QPainter& p, double h, Rng& rng)
{
    verticalFill(p, QRectF(0, 0, 1000, h), {{0, QColor(214, 226, 190)}, {1, QColor(170, 186, 140)}});
    radialGlow(p, QPointF(180, h * 0.1), 500, QColor(255, 250, 230, 160));
    const double table = h * 0.68;
    verticalFill(p, QRectF(0, table, 1000, h - table), {{0, QColor(150, 100, 60)}, {1, QColor(100, 62, 34)}});
    for (int i = 0; i < 70; ++i) {
        const double y = table + rng.range(0, h - table);
        QPainterPath grain(QPointF(0, y));
        for (double x = 0; x <= 1000; x += 25)
            grain.lineTo(x, y + 3 * std::sin(x / rng.range(60, 120) + i));
        p.setPen(QPen(QColor(80, 48, 24, int(rng.range(30, 90))), rng.range(0.8, 2.5)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(grain);
    }
    p.setPen(QPen(QColor(190, 140, 90), 2));
    p.drawLine(QPointF(0, table), QPointF(1000, table));
    // Both apples' bottoms (c.y + 0.95r) fall below the 0.68h table edge, so they stand on the
    // table. The green one reaches 0.7725h and the red one 0.7875h.
    apple(p, rng, QPointF(760, h * 0.63), h * 0.15, QColor(236, 246, 150), QColor(150, 196, 60), QColor(70, 110, 30));
    apple(p, rng, QPointF(450, h * 0.55), h * 0.25, QColor(255, 130, 110), QColor(196, 20, 30), QColor(90, 6, 14));
}

} // namespace art
