/*
 * Draws the title pictures on a canvas 1000 units wide and h high: a splash scene with a flaming
 * title, an about emblem, two text banners, and a round option in lit and unlit states. The public
 * functions share the signature (QPainter&, double h, Rng&); those that draw nothing random leave
 * the Rng unnamed. All text goes through textPath, which turns it into an anchored path that
 * shrinks to fit, and flame, banner and option are shared pieces. Sky, sea, stars, tower, rocks
 * and glows come from Scenes.h helpers.
 */
#include "appearance/art/Scenes.h"

#include <QFont>
#include <QTransform>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace art {
namespace {

QFont titleFont(double pixelSize, bool bold)
{
    // Asks for the P052 family by name. The Serif hint steers Qt's substitute when that family is
    // missing, and the size is truncated to whole pixels.
    QFont font(QStringLiteral("P052"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(int(pixelSize));
    font.setBold(bold);
    return font;
}

// Text as a path, so it scales with the painter and takes a gradient fill;
// it shrinks to `maxWidth` when the font runs wider than planned.
QPainterPath textPath(const QString& text, const QFont& font, QPointF anchor, bool centred, double maxWidth)
{
    QPainterPath path;
    // addText sets the baseline at y = 0, so after the final move anchor.y() is the baseline.
    path.addText(0, 0, font, text);
    if (path.boundingRect().width() > maxWidth) {
        // Scales about the origin, which keeps the baseline at 0. A title 1040 wide with maxWidth
        // 520 gets k = 0.5.
        const double k = maxWidth / path.boundingRect().width();
        path = QTransform::fromScale(k, k).map(path);
    }
    const QRectF box = path.boundingRect();
    // Centred text puts its bounding-box centre on anchor.x(); otherwise the left edge goes there.
    const double dx = centred ? anchor.x() - box.center().x() : anchor.x() - box.left();
    return path.translated(dx, anchor.y());
}

void flame(QPainter& p, QPointF base, double height)
{
    // The tongues are drawn largest first, so each smaller, brighter tongue lies over the one
    // before it.
    const struct { double scale; QColor outer, inner; } tongues[] = {
        {1.0, QColor(200, 30, 20), QColor(250, 110, 30)},
        {0.72, QColor(246, 120, 30), QColor(255, 190, 60)},
        {0.45, QColor(255, 210, 90), QColor(255, 250, 210)},
    };
    p.setPen(Qt::NoPen);
    for (const auto& t : tongues) {
        // w is 0.36 of the tongue's height, so with height 190 the outer tongue gets w ≈ 68.
        const double hgt = height * t.scale, w = height * 0.36 * t.scale;
        // Four cubic curves leave the base, sweep out to the left, rise to a tip a little right of
        // centre, and come back down the right side to the base.
        QPainterPath path(QPointF(base.x(), base.y()));
        path.cubicTo(base.x() - w * 1.1, base.y() - hgt * 0.05, base.x() - w * 1.0, base.y() - hgt * 0.55, base.x() - w * 0.2, base.y() - hgt * 0.72);
        path.cubicTo(base.x() - w * 0.35, base.y() - hgt * 0.85, base.x() - w * 0.05, base.y() - hgt * 0.95, base.x() + w * 0.1, base.y() - hgt);
        path.cubicTo(base.x() + w * 0.2, base.y() - hgt * 0.8, base.x() + w * 1.1, base.y() - hgt * 0.6, base.x() + w * 0.9, base.y() - hgt * 0.25);
        path.cubicTo(base.x() + w * 0.85, base.y() - hgt * 0.05, base.x() + w * 0.4, base.y(), base.x(), base.y());
        // The inner colour sits at the base and fades to the outer colour at the tip.
        QLinearGradient g(base, base - QPointF(0, hgt));
        g.setColorAt(0, t.inner);
        g.setColorAt(1, t.outer);
        p.setBrush(g);
        p.drawPath(path);
    }
}

void banner(QPainter& p, double h, const QString& title, const QColor& top, const QColor& bottom)
{
    verticalFill(p, QRectF(0, 0, 1000, h), {{0, top}, {1, bottom}});
    p.setPen(QPen(QColor(255, 255, 255, 18), 6));
    // Each stroke rises h over h units. Starting at x = -h lets the strokes cover the left corner
    // too, and they repeat every 26 units.
    for (double x = -h; x < 1000; x += 26)
        p.drawLine(QPointF(x, h), QPointF(x + h, 0));
    const QColor gold(222, 184, 96);
    p.setPen(QPen(gold, h * 0.03));
    p.drawLine(QPointF(30, h * 0.86), QPointF(970, h * 0.86));
    p.setPen(QPen(gold, h * 0.012));
    p.drawLine(QPointF(30, h * 0.12), QPointF(970, h * 0.12));
    // The title is half the banner height, centred with its baseline at 0.66 h, and shrunk if it
    // runs wider than 900.
    const QPainterPath text = textPath(title, titleFont(h * 0.5, true), QPointF(500, h * 0.66), true, 900);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // The shadow is drawn first, offset by (6, 8), so the gradient fill covers it.
    p.drawPath(text.translated(6, 8));
    QLinearGradient g(0, h * 0.25, 0, h * 0.7);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(236, 222, 190));
    p.setBrush(g);
    p.drawPath(text);
}

void option(QPainter& p, double h, bool lit)
{
    p.fillRect(QRectF(0, 0, 1000, h), QColor(238, 238, 236));
    const QPointF c(500, h / 2);
    // The ring has radius 400 on the 1000-wide canvas, and the well inside it takes 0.8 of that.
    const double r = 400;
    QLinearGradient ring(c - QPointF(0, r), c + QPointF(0, r));
    ring.setColorAt(0, QColor(120, 120, 124));
    ring.setColorAt(1, QColor(200, 200, 204));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(c, r, r);
    const double inner = r * 0.8;
    // The gradient centre sits 0.3 of the well radius below the middle, so the first colour stop
    // lies low in the well.
    QRadialGradient well(c + QPointF(0, inner * 0.3), inner);
    if (lit) {
        well.setColorAt(0, QColor(170, 255, 140));
        well.setColorAt(0.6, QColor(40, 200, 60));
        well.setColorAt(1, QColor(10, 110, 30));
    } else {
        well.setColorAt(0, QColor(255, 255, 255));
        well.setColorAt(0.7, QColor(236, 236, 236));
        well.setColorAt(1, QColor(196, 196, 200));
    }
    p.setBrush(well);
    p.drawEllipse(c, inner, inner);
    // A highlight up and to the left, more opaque when lit.
    radialGlow(p, c + QPointF(-inner * 0.3, -inner * 0.4), inner * 0.45, QColor(255, 255, 255, lit ? 220 : 160));
}

} // namespace

void splash(QPainter& p, double h, Rng& rng)
{
    // The horizon is at 0.74 h. The sky fill runs one unit past it so no gap is left above the
    // sea.
    const double horizon = h * 0.74;
    verticalFill(p, QRectF(0, 0, 1000, horizon + 1),
                 {{0, QColor(6, 10, 32)}, {0.55, QColor(24, 40, 84)}, {0.85, QColor(100, 70, 100)}, {1, QColor(220, 120, 80)}});
    stars(p, rng, QRectF(0, 0, 1000, horizon * 0.7), 260);
    seaWithStreaks(p, rng, horizon, h, {{0, QColor(80, 50, 70)}, {1, QColor(8, 14, 34)}}, QColor(255, 170, 120), 400);
    const QPointF base(880, h * 0.86);
    const double height = h * 0.5;
    const QPointF lamp(base.x(), base.y() - height * 1.07);
    // The beam is a triangle from the lamp to just past the left edge, spanning 150 above to 120
    // below the lamp. Its gradient fades to transparent at x = 0.
    QPainterPath beam(lamp);
    beam.lineTo(-10, lamp.y() - 150);
    beam.lineTo(-10, lamp.y() + 120);
    beam.closeSubpath();
    QLinearGradient bg(lamp, QPointF(0, lamp.y()));
    bg.setColorAt(0, QColor(255, 240, 190, 150));
    bg.setColorAt(1, QColor(255, 240, 190, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawPath(beam);
    drawLighthouseTower(p, base, height, true);
    // Eight rocks are scattered at the right, with x between 780 and 1000 and y between 0.86 h and
    // 0.98 h.
    for (int i = 0; i < 8; ++i)
        rock(p, rng, QPointF(rng.range(780, 1000), h * rng.range(0.86, 0.98)), rng.range(30, 60), QColor(50, 44, 56));

    flame(p, QPointF(110, h * 0.5), 190);
    // The title is left-aligned at x = 190, beside the flame at 110, and shrunk if wider than 520.
    // Its shadow, gradient fill and dark outline follow in that order.
    const QPainterPath title = textPath(QStringLiteral("Tarvenor"), titleFont(150, true), QPointF(190, h * 0.48), false, 520);
    p.setBrush(QColor(0, 0, 0, 140));
    p.drawPath(title.translated(7, 9));
    QLinearGradient fill(0, h * 0.3, 0, h * 0.5);
    fill.setColorAt(0, QColor(255, 236, 150));
    fill.setColorAt(0.6, QColor(255, 150, 50));
    fill.setColorAt(1, QColor(210, 50, 30));
    p.setBrush(fill);
    p.setPen(QPen(QColor(60, 10, 0), 2));
    p.drawPath(title);
    // A rule under the title that fades to transparent toward the right.
    QLinearGradient rule(190, 0, 740, 0);
    rule.setColorAt(0, QColor(255, 170, 60, 230));
    rule.setColorAt(1, QColor(255, 170, 60, 0));
    p.setPen(QPen(QBrush(rule), 4));
    p.drawLine(QPointF(195, h * 0.52), QPointF(720, h * 0.52));
}

void aboutEmblem(QPainter& p, double h, Rng&)
{
    QRadialGradient back(QPointF(300, h * 0.45), 900);
    back.setColorAt(0, QColor(150, 30, 26));
    back.setColorAt(1, QColor(34, 6, 8));
    p.fillRect(QRectF(0, 0, 1000, h), back);
    const QPointF c(230, h * 0.5);
    p.setPen(QPen(QColor(230, 190, 100), 16));
    p.setBrush(QColor(20, 10, 14));
    p.drawEllipse(c, 170, 170);
    p.setPen(QPen(QColor(230, 190, 100, 140), 5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 145, 145);
    // The flame's base is 110 below the disc centre and it is 230 high, so its tip ends 120 above
    // the centre, inside the 145 inner ring.
    flame(p, c + QPointF(0, 110), 230);
    const QPainterPath title = textPath(QStringLiteral("Tarvenor"), titleFont(150, true), QPointF(440, h * 0.58), false, 520);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 140));
    p.drawPath(title.translated(6, 8));
    p.setBrush(QColor(250, 238, 214));
    p.drawPath(title);
    p.setPen(QPen(QColor(230, 190, 100), 6));
    p.drawLine(QPointF(445, h * 0.66), QPointF(960, h * 0.66));
}

void titleTerminology(QPainter& p, double h, Rng&)
{
    // Both banners share one layout and differ only in their word and gradient colours.
    banner(p, h, QStringLiteral("Terminology"), QColor(26, 44, 96), QColor(10, 18, 44));
}

void titleVocabulary(QPainter& p, double h, Rng&)
{
    banner(p, h, QStringLiteral("Vocabulary"), QColor(24, 86, 60), QColor(8, 34, 24));
}

void optionLit(QPainter& p, double h, Rng&)
{
    option(p, h, true);
}

void optionUnlit(QPainter& p, double h, Rng&)
{
    option(p, h, false);
}

} // namespace art
