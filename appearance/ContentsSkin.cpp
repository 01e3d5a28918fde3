/*
 * Holds the contents window's skin tables and the lookups on them. contentsSkins gives the popup's
 * ordered list with each skin's picture and its two label colour sets. findContentsSkin and
 * listColours match a skin name regardless of letter case. labelColour turns a set into a text
 * colour. The two tables are separate, so a skin missing from listColours' table gets unskinned
 * lists.
 */
#include "appearance/ContentsSkin.h"
#include "appearance/PictureResources.h"

namespace appearance {

using LC = LabelColours;

// The list is built on the first call as a function-local static. The reference stays valid for
// the whole run, so findContentsSkin can hand out pointers into it.
const std::vector<ContentsSkin>& contentsSkins()
{
    // "Bluff" and "Beach 2" open with white labels but turn black when picked:
    // users know these skins that way.
    static const std::vector<ContentsSkin> skins = {
        {"Apple", &x_Apple2, LC::Black, LC::Black},
        {"Beach 1", &x_beach1, LC::White, LC::White},
        {"Beach 2", &x_Beach22, LC::White, LC::Black},
        {"Beach 3", &x_Beach3, LC::White, LC::White},
        {"Beach 4", &x_Beach4, LC::Black, LC::Black},
        {"Beach 5", &x_Beach5, LC::White, LC::White},
        {"Blue Linin", &x_back1, LC::White, LC::White},
        {"Bluff", &x_Bluff, LC::White, LC::Black},
        {"Breakers", &x_breakers, LC::Mix, LC::Mix},
        {"Dune", &x_Dune2, LC::Black, LC::Black},
        {"Fire", &x_Fire, LC::White, LC::White},
        {"Gray", &x_Gray, LC::White, LC::White},
        {"Quillmoor 1", &x_Quillmoor11, LC::Black, LC::Black},
        {"Quillmoor 2", &x_QuillmoorNite, LC::White, LC::White},
        {"Plasma", &x_Plasma, LC::White, LC::White},
        {"Corvale Cherry", &x_Cherry, LC::White, LC::White},
        {"Sunset", &x_sunset, LC::White, LC::White},
        {"White", &x_White, LC::Black, LC::Black},
    };
    return skins;
}

const ContentsSkin* findContentsSkin(const QString& name)
{
    // Linear search in popup order; the first match wins. For example, "beach 2" finds "Beach 2".
    for (const ContentsSkin& skin : contentsSkins())
        if (name.compare(QLatin1String(skin.name), Qt::CaseInsensitive) == 0)
            return &skin;
    // Null for any unlisted name, empty text included, so callers must check the result before
    // use.
    return nullptr;
}

namespace {

// One row of listColours' table: a skin name and its list colours.
struct SkinListColours {
    const char* name;
    ListColours colours;
};

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

} // namespace

ListColours listColours(const QString& skin)
{
    // "Quillmoor 1" is the only row with painted false, so its lists get a text colour only.
    static const SkinListColours table[] = {
        {"Apple", {true, rgb(218, 218, 218), rgb(148, 148, 148), rgb(0, 0, 0)}},
        {"Beach 1", {true, rgb(81, 119, 158), rgb(84, 123, 141), rgb(255, 255, 255)}},
        {"Beach 2", {true, rgb(110, 151, 183), rgb(160, 165, 169), rgb(255, 255, 255)}},
        {"Beach 3", {true, rgb(133, 150, 168), rgb(84, 123, 141), rgb(255, 255, 255)}},
        {"Beach 4", {true, rgb(88, 126, 165), rgb(84, 123, 141), rgb(255, 255, 255)}},
        {"Beach 5", {true, rgb(88, 126, 165), rgb(84, 123, 141), rgb(255, 255, 255)}},
        {"Blue Linin", {true, rgb(94, 131, 182), rgb(182, 184, 186), rgb(255, 255, 255)}},
        {"Bluff", {true, rgb(108, 144, 159), rgb(84, 123, 141), rgb(255, 255, 255)}},
        {"Breakers", {true, rgb(89, 114, 97), rgb(84, 123, 141), rgb(255, 255, 255)}},
        {"Dune", {true, rgb(214, 221, 233), rgb(182, 184, 186), rgb(0, 0, 0)}},
        {"Fire", {true, rgb(50, 50, 50), rgb(182, 184, 186), rgb(255, 255, 255)}},
        {"Gray", {true, rgb(154, 159, 163), rgb(182, 184, 186), rgb(255, 255, 255)}},
        {"Quillmoor 1", {false, QColor(), QColor(), rgb(80, 80, 80)}},
        {"Quillmoor 2", {true, rgb(60, 84, 108), rgb(182, 184, 186), rgb(255, 255, 255)}},
        {"Plasma", {true, rgb(5, 89, 154), rgb(182, 184, 186), rgb(255, 255, 255)}},
        {"Corvale Cherry", {true, rgb(235, 235, 235), rgb(248, 247, 173), rgb(80, 80, 80)}},
        {"Sunset", {true, rgb(127, 96, 84), rgb(232, 136, 49), rgb(255, 255, 255)}},
        {"White", {true, rgb(255, 255, 255), rgb(182, 184, 186), rgb(80, 80, 80)}},
    };
    // Uses the same case-insensitive match as findContentsSkin, but over this table's own names.
    for (const SkinListColours& row : table)
        if (skin.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return row.colours;
    // An unknown name gives skinned false and painted false, which leaves the lists their own
    // colours.
    return {false, QColor(), QColor(), QColor(), false};
}

// Mix is the only set that depends on chapterManagement. labelColour(Mix, true) is black and
// labelColour(Mix, false) is white.
QColor labelColour(LabelColours set, bool chapterManagement)
{
    switch (set) {
    case LC::White: return QColor(0xFF, 0xFF, 0xFF);
    case LC::Black: return QColor(0, 0, 0);
    case LC::Gray: return QColor(120, 125, 129);
    // Mix breaks out to the shared return below, as does any value outside the four cases.
    case LC::Mix: break;
    }
    return chapterManagement ? QColor(0, 0, 0) : QColor(0xFF, 0xFF, 0xFF);
}

} // namespace appearance
