#pragma once
#include "platform/Picture.h"
#include <QColor>
#include <QString>

// What the drill window paints for each skin, and the stored form of the
// question text's colour.
namespace appearance {

// The pictures painted over the drill window (stretched over the whole
// window at every paint) and into its question area (scaled to Canvas1 at
// every resize).
struct DrillPainting {
    const char* name;
    plat::PicturePtr (*window)();
    plat::PicturePtr (*panel)();
};

// The painting of the skin of that name, letter case ignored; nullptr for
// any other text.
const DrillPainting* findDrillPainting(const QString& name);

// Settings1.backcolor and fontColor hold "#RRGGBB". Reading also takes the
// older forms ("&hRRGGBB", a plain number); anything else, or nothing, is black.
QString storedColour(const QColor& colour);
QColor readColour(const QString& stored);

} // namespace appearance
