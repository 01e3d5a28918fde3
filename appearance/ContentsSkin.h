#pragma once
#include "platform/Picture.h"
#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

// The skins of the contents window: which window picture each draws and which
// colour its 17 skin labels take.
namespace appearance {

enum class LabelColours {
    White,  // all 17 skin labels white
    Black,  // all black
    Mix,    // white, except the four labels of the chapter-management group
    Gray,   // all RGB(120,125,129); no skin takes it
};

struct ContentsSkin {
    const char* name;
    plat::PicturePtr (*picture)();
    LabelColours atStart;     // when the window opens on the stored skin
    LabelColours onChoice;    // when the user picks the skin in the popup
};

// The 18 skins, in the order the skin popup lists them.
const std::vector<ContentsSkin>& contentsSkins();
// The skin of that name, letter case ignored; nullptr for any other text.
const ContentsSkin* findContentsSkin(const QString& name);

// The colours of the contents window's two lists for a skin: behind every
// row but the selected one, behind the selected row, and of the text. A skin
// without row colours paints no background and lets none be drawn; a text
// that names no skin leaves the lists their own colours.
struct ListColours {
    bool painted;
    QColor row;
    QColor selected;
    QColor text;
    bool skinned = true;
};
ListColours listColours(const QString& skin);

// The text colour of one of the contents window's skin labels under a set;
// in the mixed set the chapter-management labels are black.
QColor labelColour(LabelColours set, bool chapterManagement);

} // namespace appearance
