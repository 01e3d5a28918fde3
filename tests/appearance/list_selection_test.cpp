// The selected row of the program's own lists, those it gives no colours of
// its own (the chapter lists of the contents window have theirs), reads at
// 4.5:1 and a margin: its text against the band behind it, as drawn.
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "platform/CaptionBacking.h"
#include "platform/Controls.h"
#include "platform/TextList.h"
#include "registry/frmSkill.h"
#include "review/frmReview.h"
#include "support/TestEnv.h"
#include "terms/frmTerms.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPixmap>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>

namespace {

// The contrast of the selected row as drawn: its band's colour (the colour
// most of the row has) against the text pixel farthest from it.
double selectedRowContrast(QAbstractItemView& view)
{
    const QModelIndexList selected = view.selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return 0;
    const QRect row = view.visualRect(selected.first()) & view.viewport()->rect();
    const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right(); ++x)
            ++counts[shown.pixel(x, y)];
    QRgb band = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most)
            band = colour, most = count;
    double best = 1;
    for (const auto& [colour, count] : counts)
        best = std::max(best, plat::contrast(band, colour));
    return best;
}

struct OwnList {
    const char* name;
    // Opens the window from the contents window and selects the list's first row.
    std::function<QAbstractItemView&(frmContents&)> select;
};

void PrintTo(const OwnList& list, std::ostream* out) { *out << list.name; }

class ListSelection : public testenv::ProgramTest, public ::testing::WithParamInterface<OwnList> {};

TEST_P(ListSelection, SelectedRowReadsWithAMargin)
{
    contents::installMenuBar1();
    frmContents& c = plat::instance<frmContents>();
    QAbstractItemView& view = GetParam().select(c);
    testenv::processEvents();
    EXPECT_GE(selectedRowContrast(view), 4.6);
}

QAbstractItemView& firstRowChosen(plat::Listbox& list)
{
    list.setListIndex(0);
    return *list.tree();
}
QAbstractItemView& firstRowChosen(plat::TextList& list)
{
    list.setListIndex(0);
    return *static_cast<QAbstractItemView*>(list.widget());
}

INSTANTIATE_TEST_SUITE_P(
    ProgramsOwnLists, ListSelection,
    ::testing::Values(OwnList{"SkillSheets", [](frmContents& c) -> QAbstractItemView& {
                                  c.cmdSkill().Push();
                                  return firstRowChosen(plat::instance<frmSkill>().List1());
                              }},
                      OwnList{"ChapterReviews", [](frmContents& c) -> QAbstractItemView& {
                                  c.cmdReview().Push();
                                  return firstRowChosen(plat::instance<frmReview>().List1());
                              }},
                      OwnList{"Terminology", [](frmContents& c) -> QAbstractItemView& {
                                  c.cmdTerms().Push();
                                  return firstRowChosen(plat::instance<frmTerms>().List1());
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
