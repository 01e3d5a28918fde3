// Draws a practice skill sheet: a title band, the candidate's line, the
// checklist with its points, the critical faults and a footer.
#include "appearance/art/SkillSheet.h"
#include "appearance/SkillSheets.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace art {
namespace {

const QColor kInk(24, 28, 40);
const QColor kBand(128, 24, 30);
const QColor kRule(150, 150, 160);
const QColor kShade(238, 240, 246);
const QColor kHeading(214, 220, 234);

// Asks for the named family with a sans-serif hint, and rounds the pixel size to a whole number.
QFont sheetFont(double pixels, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qRound(pixels));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Columns of the checklist.
constexpr double kLeft = 50, kRight = 950;
constexpr double kStepRight = 740;      // step text ends here
constexpr double kPointsRight = 845;    // "Possible" column
constexpr int kWrap = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter;

// Measures inside a 10000-unit-tall box with the same flags used for drawing, so the height
// reflects every wrapped line.
double wrappedHeight(const QFont& font, double width, const QString& text)
{
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 10000), kWrap, text).height();
}

// Lays the sheet out with body text of `size` pixels; paints when a painter
// is given. Returns the bottom of the last thing drawn.
double layOut(QPainter* p, const QString& title, const SheetText& sheet, double size)
{
    // The same routine measures and paints. With a null painter the text and fill lambdas do
    // nothing, but y advances identically, so the measured bottom matches the painted one.
    const QFont body = sheetFont(size), bold = sheetFont(size, true), small = sheetFont(size * 0.82);
    const QFont column = sheetFont(std::min(size * 0.74, 19.0), true);
    auto text = [&](const QRectF& r, const QFont& f, const QString& t, int flags, const QColor& c = kInk) {
        if (!p)
            return;
        p->setFont(f);
        p->setPen(c);
        p->drawText(r, flags, t);
    };
    auto fill = [&](const QRectF& r, const QColor& c) {
        if (p)
            p->fillRect(r, c);
    };

    // Title band: the sheet's kind, then the skill in as large a face as fits two lines.
    fill(QRectF(0, 0, kSheetWidth, 170), kBand);
    text(QRectF(kLeft, 18, kRight - kLeft, 30), sheetFont(20, true), QStringLiteral("TARVENOR  PRACTICE  SKILL  SHEET"),
         Qt::AlignLeft | Qt::AlignVCenter, QColor(240, 214, 150));
    double titleSize = 44;
    // Shrinks the title two pixels at a time until it fits in 110 units of height. It stops at 24
    // even if the title is still taller.
    while (titleSize > 24 && wrappedHeight(sheetFont(titleSize, true), kRight - kLeft, title) > 110)
        titleSize -= 2;
    text(QRectF(kLeft, 52, kRight - kLeft, 110), sheetFont(titleSize, true), title, kWrap, Qt::white);

    double y = 190;
    text(QRectF(kLeft, y, kRight - kLeft, size * 1.4), small,
         QStringLiteral("Candidate ____________________   Examiner ____________________   Date __________"),
         Qt::AlignLeft | Qt::AlignVCenter);
    y += size * 1.4 + 16;

    // Checklist heading.
    const double head = size * 1.6;
    fill(QRectF(kLeft, y, kRight - kLeft, head), kInk);
    text(QRectF(kLeft + 12, y, kStepRight - kLeft, head), bold, QStringLiteral("Step"), Qt::AlignLeft | Qt::AlignVCenter, Qt::white);
    text(QRectF(kStepRight, y, kPointsRight - kStepRight, head), column, QStringLiteral("Possible"), Qt::AlignCenter, Qt::white);
    text(QRectF(kPointsRight, y, kRight - kPointsRight, head), column, QStringLiteral("Awarded"), Qt::AlignCenter, Qt::white);
    y += head;

    // A step worth zero points is a heading: it gets its own band, no score box, and nothing
    // toward the total. row counts only scored steps, so the shading alternates among those.
    int total = 0, row = 0;
    const double pad = size * 0.45;
    for (const SheetStep& step : sheet.steps) {
        const QString words = QString::fromUtf8(step.text);
        const bool heading = step.points == 0;
        // Row height is the wrapped text height plus padding above and below. The text width
        // leaves 12 units at each side.
        const double h = wrappedHeight(heading ? bold : body, kStepRight - kLeft - 24, words) + 2 * pad;
        if (heading)
            fill(QRectF(kLeft, y, kRight - kLeft, h), kHeading);
        else if (row++ % 2)
            fill(QRectF(kLeft, y, kRight - kLeft, h), kShade);
        text(QRectF(kLeft + 12, y + pad, kStepRight - kLeft - 24, h - 2 * pad), heading ? bold : body, words, kWrap);
        if (!heading) {
            total += step.points;
            text(QRectF(kStepRight, y, kPointsRight - kStepRight, h), body, QString::number(step.points), Qt::AlignCenter);
            if (p) {
                p->setPen(QPen(kRule, 2));
                p->setBrush(Qt::NoBrush);
                const double box = size * 1.3;
                // Centres a square score box in the Awarded column, vertically within the row.
                p->drawRect(QRectF((kPointsRight + kRight - box) / 2, y + (h - box) / 2, box, box));
            }
        }
        y += h;
        if (p) {
            p->setPen(QPen(kRule, 1));
            p->drawLine(QPointF(kLeft, y), QPointF(kRight, y));
        }
    }
    const double totalRow = size * 1.7;
    text(QRectF(kLeft + 12, y, kStepRight - kLeft, totalRow), bold, QStringLiteral("Total"), Qt::AlignLeft | Qt::AlignVCenter);
    text(QRectF(kStepRight, y, kPointsRight - kStepRight, totalRow), bold, QString::number(total), Qt::AlignCenter);
    y += totalRow;
    if (p) {
        p->setPen(QPen(kInk, 3));
        p->setBrush(Qt::NoBrush);
        // Recomputes the top of the checklist heading from the same expression used to advance y,
        // so the outline runs from the heading to the end of the total row.
        p->drawRect(QRectF(kLeft, 190 + size * 1.4 + 16, kRight - kLeft, y - (190 + size * 1.4 + 16)));
    }

    // The faults that fail the station, in a box of their own.
    y += 24;
    const double top = y;
    y += 14;
    const QString lead = QStringLiteral("Critical faults: any one of these fails the station");
    text(QRectF(kLeft + 18, y, kRight - kLeft - 36, size * 1.4), bold, lead, Qt::AlignLeft | Qt::AlignVCenter);
    y += size * 1.4 + 6;
    for (const char* fault : sheet.critical) {
        const QString line = QString::fromUtf8(fault);
        // The bullet and its fault text share this height, and both are aligned to the top.
        const double h = wrappedHeight(body, kRight - kLeft - 80, line) + 6;
        text(QRectF(kLeft + 30, y, 30, h), body, QStringLiteral("\u2022"), Qt::AlignLeft | Qt::AlignTop);
        text(QRectF(kLeft + 60, y, kRight - kLeft - 80, h), body, line, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop);
        y += h;
    }
    y += 10;
    if (p) {
        p->setPen(QPen(kBand, 3));
        p->setBrush(Qt::NoBrush);
        p->drawRect(QRectF(kLeft, top, kRight - kLeft, y - top));
    }
    // Returns the bottom of the critical-faults box, which renderSheet compares against the
    // footer.
    return y;
}

} // namespace

// Searches the skill list linearly for a matching file name and returns an empty string when none
// matches. std::strcmp needs both pointers to be non-null.
QString sheetTitle(const char* file)
{
    for (const appearance::Skill& skill : appearance::kSkills)
        if (std::strcmp(skill.file, file) == 0)
            return QString::fromUtf8(skill.name);
    return QString();
}

QImage renderSheet(const SheetText& sheet)
{
    const QString title = sheetTitle(sheet.file);
    // The largest body text whose sheet still leaves room for the footer.
    constexpr double kFooterTop = kSheetHeight - 60;
    double size = 27;
    // Measures without painting and steps the body size down from 27 by one pixel until the layout
    // ends at least 10 units above the footer. If nothing fits, size 16 is used anyway.
    while (size > 16 && layOut(nullptr, title, sheet, size) > kFooterTop - 10)
        size -= 1;

    // The opaque 32-bit image is filled white first, because layOut paints only the bands and the
    // shaded rows.
    QImage img(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    layOut(&p, title, sheet, size);
    p.setFont(sheetFont(20, false, true));
    p.setPen(QColor(90, 90, 100));
    p.drawText(QRectF(kLeft, kFooterTop, kRight - kLeft, 40), Qt::AlignCenter,
               QStringLiteral("Written for study with Tarvenor. A practice aid, not an official examination form."));
    return img;
}

} // namespace art
