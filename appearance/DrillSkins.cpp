// The drill window's painting table and the stored colour form.
#include "appearance/DrillSkins.h"
#include "appearance/PictureResources.h"

namespace appearance {

namespace {

// "Dune" paints its window with the first dune picture although it opens on
// the second: users know the skin that way. "Blue Linin" paints its window picture like
// every other skin, so that it follows the window's size too.
const DrillPainting kPaintings[] = {
    {"Apple", &x_Apple2, &x_Apple2c},
    {"Beach 1", &x_beach1, &x_beach1C},
    {"Beach 2", &x_Beach22, &x_Beach22c},
    {"Beach 3", &x_Beach3, &x_Beach3c},
    {"Beach 4", &x_Beach4, &x_Beach4c},
    {"Beach 5", &x_Beach5, &x_Beach5c},
    {"Blue Linin", &x_back1, &x_bluec},
    {"Bluff", &x_Bluff, &x_Bluffc},
    {"Breakers", &x_breakers, &x_BreakersC},
    {"Corvale Cherry", &x_Cherry, &x_Cherryc},
    {"Dune", &x_Dune2, &x_Dune3c},
    {"Fire", &x_Fire, &x_FireC},
    {"Gray", &x_Gray, &x_Grayc},
    {"Plasma", &x_Plasma, &x_Plasmac},
    {"Quillmoor 1", &x_Quillmoor13, &x_Whitec},
    {"Quillmoor 2", &x_QuillmoorNite, &x_QuillmoorNitec},
    {"Sunset", &x_sunset, &x_sunsetc},
    {"White", &x_White, &x_Whitec},
};

} // namespace

const DrillPainting* findDrillPainting(const QString& name)
{
    for (const DrillPainting& painting : kPaintings)
        if (name.compare(QLatin1String(painting.name), Qt::CaseInsensitive) == 0)
            return &painting;
    return nullptr;
}

QString storedColour(const QColor& colour) { return colour.name(QColor::HexRgb).toUpper(); }

QColor readColour(const QString& stored)
{
    const QString text = stored.trimmed();
    if (text.startsWith(QLatin1String("&h"), Qt::CaseInsensitive)) {
        bool ok = false;
        const uint rgb = text.mid(2).toUInt(&ok, 16);
        return ok ? QColor::fromRgb(rgb & 0xFFFFFF) : QColor(Qt::black);
    }
    bool number = false;
    const uint rgb = text.toUInt(&number);
    if (number)
        return QColor::fromRgb(rgb & 0xFFFFFF);
    const QColor named(text);
    return named.isValid() && text.startsWith(QLatin1Char('#')) ? named : QColor(Qt::black);
}

} // namespace appearance
