#include "appearance/ContentsSkin.h"
#include "appearance/PictureResources.h"

namespace appearance {

using LC = LabelColours;

const std::vector<ContentsSkin>& contentsSkins()
{
    // "Bluff" and "Beach 2" open with white labels but turn black when picked:
    // the program has always done so, and users know their skins that way.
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
    for (const ContentsSkin& s : contentsSkins())
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

namespace {
const QStringList kChapterManagementLabels = {
    QStringLiteral("lbl4"), QStringLiteral("lblSelect"), QStringLiteral("lblSource"), QStringLiteral("lblDes"),
};
} // namespace

const QStringList& skinLabels()
{
    static const QStringList labels = {
        QStringLiteral("lblChapter"), QStringLiteral("staCount"), QStringLiteral("staScores"),
        QStringLiteral("staScores2"), QStringLiteral("lbl1"), QStringLiteral("lbl2"),
        QStringLiteral("lbl3"), QStringLiteral("lbl4"), QStringLiteral("lbl5"),
        QStringLiteral("Reset"), QStringLiteral("txtChk"), QStringLiteral("lblSelect"),
        QStringLiteral("lblSource"), QStringLiteral("lblDes"), QStringLiteral("txtLastScore"),
        QStringLiteral("lblPercent"), QStringLiteral("lblScore"),
    };
    return labels;
}

QColor labelColour(LabelColours set, const QString& label)
{
    switch (set) {
    case LC::White: return QColor(0xFF, 0xFF, 0xFF);
    case LC::Black: return QColor(0, 0, 0);
    case LC::Mix: break;
    }
    return kChapterManagementLabels.contains(label) ? QColor(0, 0, 0) : QColor(0xFF, 0xFF, 0xFF);
}

} // namespace appearance
