// The contents window's skin: the stored skin at start-up and a skin picked
// in the popup.
#include "ContentsTest.h"
#include "appearance/ContentsSkin.h"
#include "appearance/PictureResources.h"
#include "platform/SystemFont.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QImage>
#include <QTreeWidget>

namespace {

using contentstest::ContentsTest;
using contentstest::PaintCounts;

QColor colourOf(const frmContents& w, const QString& label)
{
    return w.ctl<plat::Label>(label).TextColor();
}

QStringList skinLabelNames(const frmContents& w)
{
    QStringList names;
    for (const frmContents::SkinLabel& skinLabel : frmContents::skinLabels())
        names << (w.*skinLabel.label)().Name();
    return names;
}

// The skin chosen in the popup, and the event loop's turns that follow.
void chooseSkin(frmContents& w, const QString& name)
{
    for (int i = 0; i < w.cmbSkin().ListCount(); ++i)
        if (w.cmbSkin().List(i) == name)
            w.cmbSkin().setListIndex(i);
    testenv::processEvents();
}

TEST_F(ContentsTest, StoredSkinSetsBackdropAndLabelColours)
{
    exec("UPDATE Settings1 SET skin = 'Bluff'");
    frmContents& w = open();
    EXPECT_EQ(w.Backdrop(), x_Bluff());
    ASSERT_TRUE(w.Backdrop());
    for (const QString& label : skinLabelNames(w))
        EXPECT_EQ(colourOf(w, label), QColor(Qt::white)) << label.toStdString();

    // Picked in the popup, the same skin turns its labels black.
    chooseSkin(w, "Bluff");
    for (const QString& label : skinLabelNames(w))
        EXPECT_EQ(colourOf(w, label), QColor(Qt::black)) << label.toStdString();
    EXPECT_EQ(value("SELECT skin FROM Settings1"), "Bluff");
}

TEST_F(ContentsTest, MixedSkinKeepsTheChapterManagementLabelsBlack)
{
    exec("UPDATE Settings1 SET skin = 'breakers'");
    frmContents& w = open();
    EXPECT_EQ(w.Backdrop(), x_breakers());
    EXPECT_EQ(colourOf(w, "lblSource"), QColor(Qt::black));
    EXPECT_EQ(colourOf(w, "lbl4"), QColor(Qt::black));
    EXPECT_EQ(colourOf(w, "staScores"), QColor(Qt::white));
}

// The gray set, which no skin takes, colours all 17 labels alike.
TEST_F(ContentsTest, GraySetColoursEverySkinLabel)
{
    exec("UPDATE Settings1 SET skin = 'Breakers'");
    frmContents& w = open();
    w.CallGray();
    for (const QString& label : skinLabelNames(w))
        EXPECT_EQ(colourOf(w, label), QColor(120, 125, 129)) << label.toStdString();
    EXPECT_EQ(skinLabelNames(w).size(), 17);
    EXPECT_EQ(w.txtSkin().Text(), "Breakers");
    EXPECT_EQ(w.Backdrop(), x_breakers());
}

class UnknownSkin : public ContentsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnknownSkin, KeepsTheDesignedLook)
{
    exec("UPDATE Settings1 SET skin = ?", {QString::fromUtf8(GetParam())});
    frmContents& w = open();
    EXPECT_FALSE(w.Backdrop());
    EXPECT_EQ(colourOf(w, "staCount"), QColor(Qt::white));
    EXPECT_EQ(colourOf(w, "lblChapter"), QColor(0x4C, 0x4C, 0x4C));
    EXPECT_EQ(colourOf(w, "lbl2"), QColor(Qt::black));
    EXPECT_EQ(w.cmbSkin().ListCount(), 19);
    EXPECT_EQ(w.cmbSkin().List(0), "Available Skins");
    EXPECT_EQ(w.cmbSkin().ListIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Names, UnknownSkin, ::testing::Values("", "Moon'; DROP TABLE Settings1; --"),
                         [](const auto& info) { return std::string(*info.param ? "Unknown" : "Empty"); });

TEST_F(ContentsTest, PickingASkinStoresItAndItOpensWithIt)
{
    frmContents& w = open();
    chooseSkin(w, "Corvale Cherry");
    EXPECT_EQ(w.txtSkin().Text(), "Corvale Cherry");
    EXPECT_EQ(w.Backdrop(), x_Cherry());
    EXPECT_EQ(value("SELECT skin FROM Settings1"), "Corvale Cherry");
    w.Close();
    testenv::processEvents();
    EXPECT_EQ(open().Backdrop(), x_Cherry());
}

// The new skin reaches the screen before the bank is written, whose sync
// with the disk may take tens of milliseconds; a write the bank refuses
// is still told.
TEST_F(ContentsTest, APickedSkinIsShownBeforeItIsStoredAndARefusedStoreIsTold)
{
    exec("UPDATE Settings1 SET skin = 'Fire'");
    frmContents& w = open();
    testenv::processEvents();
    // The bank's file may not grow: storing the skin sets off a trigger that needs room.
    exec("CREATE TABLE Filler (b BLOB)");
    exec("CREATE TRIGGER FillUp AFTER UPDATE OF skin ON Settings1 BEGIN INSERT INTO Filler VALUES (zeroblob(400000)); "
         "END");
    const QString pages = w.QZ7CD->SQLSelect(QStringLiteral("PRAGMA page_count"))->cell(0);
    ASSERT_TRUE(w.QZ7CD->SQLExecute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
    fakes.messages->shown.clear();
    PaintCounts paints;
    int paintedAtNotice = -1;
    QString skinAtNotice;
    fakes.messages->onNotice = [&](const QString&) {
        paintedAtNotice = paints[w.surface()];
        skinAtNotice = w.txtSkin().Text();
    };

    chooseSkin(w, "Gray");

    ASSERT_EQ(fakes.messages->shown.size(), 1) << fakes.messages->shown.join('\n').toStdString();
    EXPECT_TRUE(fakes.messages->shown.front().contains("could not be written: the disk is full"))
        << fakes.messages->shown.front().toStdString();
    EXPECT_GE(paintedAtNotice, 1) << "the window was painted in its new skin before the store";
    EXPECT_EQ(skinAtNotice, "Gray");
    // Refused, the window shows the skin the bank keeps again.
    EXPECT_EQ(w.Backdrop(), appearance::findContentsSkin(QStringLiteral("Fire"))->picture());
    EXPECT_EQ(w.txtSkin().Text(), "Fire");
    EXPECT_EQ(value("SELECT skin FROM Settings1"), "Fire");

    // With room again the next choice is stored.
    ASSERT_TRUE(w.QZ7CD->SQLExecute(QStringLiteral("PRAGMA max_page_count = 1000000")));
    fakes.messages->shown.clear();
    chooseSkin(w, "Sunset");
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
    EXPECT_EQ(value("SELECT skin FROM Settings1"), "Sunset");
}

// A skin chosen in the open popup: the popup closes and the window shows the
// skin before the bank is written, at the event loop's next turn, so that
// nothing the choice changed on the screen is painted behind the write.
TEST_F(ContentsTest, ASkinChosenInThePopupIsPaintedBeforeItIsStored)
{
    exec("UPDATE Settings1 SET skin = 'Fire'");
    frmContents& w = open();
    testenv::processEvents();
    auto* combo = qobject_cast<QComboBox*>(w.cmbSkin().widget());
    ASSERT_TRUE(combo);
    combo->showPopup();
    testenv::processEvents();
    QAbstractItemView* rows = combo->view();
    ASSERT_TRUE(rows->isVisible());
    const int gray = combo->findText(QStringLiteral("Gray"));
    ASSERT_GT(gray, 0);
    rows->setCurrentIndex(combo->model()->index(gray, 0));
    PaintCounts paints;
    QTest::keyClick(rows, Qt::Key_Return);

    EXPECT_FALSE(rows->isVisible());
    EXPECT_EQ(w.Backdrop(), x_Gray());
    EXPECT_GE(paints[w.surface()], 1);
    EXPECT_EQ(value("SELECT skin FROM Settings1"), "Fire") << "not written under the closing popup";
    testenv::processEvents();
    EXPECT_EQ(value("SELECT skin FROM Settings1"), "Gray");
}

// The popup's heading is no skin: going back to it must not store its text
// as the skin's name.
TEST_F(ContentsTest, PickingThePopupHeadingChangesNothing)
{
    exec("UPDATE Settings1 SET skin = 'Fire'");
    frmContents& w = open();
    chooseSkin(w, "Gray");
    w.cmbSkin().setListIndex(0);
    EXPECT_EQ(value("SELECT skin FROM Settings1"), "Gray");
    EXPECT_EQ(w.txtSkin().Text(), "Gray");
    EXPECT_EQ(w.Backdrop(), x_Gray());
}

// The colour a list row shows at its right end, clear of its text.
QColor rowColour(const QImage& shot, const QTreeWidget& tree, int row)
{
    const QRect r = tree.visualItemRect(tree.topLevelItem(row));
    return shot.pixelColor(r.right() - 3, r.center().y());
}

// Whether a row shows its text: some pixel of it far from its background.
bool rowTextShows(const QImage& shot, const QTreeWidget& tree, int row)
{
    const QRect r = tree.visualItemRect(tree.topLevelItem(row));
    const QColor back = rowColour(shot, tree, row);
    for (int x = r.left(); x < r.left() + r.width() / 2; ++x)
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const QColor p = shot.pixelColor(x, y);
            if (std::abs(p.lightness() - back.lightness()) > 50)
                return true;
        }
    return false;
}

// Each skin's row and selected-row colours exactly, the selected row with no
// selection band of the list's own over them.
TEST_F(ContentsTest, ListRowsShowTheSkinsColours)
{
    plat::installSystemFont();
    struct Case { const char* skin; QColor row, selected; };
    const Case cases[] = {
        {"Gray", QColor(154, 159, 163), QColor(182, 184, 186)},
        {"Sunset", QColor(127, 96, 84), QColor(232, 136, 49)},
        {"Corvale Cherry", QColor(235, 235, 235), QColor(248, 247, 173)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.skin);
        exec("UPDATE Settings1 SET skin = ?", {QString::fromLatin1(k.skin)});
        frmContents& w = open();
        auto* tree = qobject_cast<QTreeWidget*>(w.List1().widget());
        ASSERT_TRUE(tree);
        ASSERT_GE(w.List1().ListCount(), 3);
        w.List1().setListIndex(1);
        // As the user sees it: the window active, the list holding the focus.
        QApplication::setActiveWindow(&w);
        tree->setFocus();
        testenv::processEvents();
        ASSERT_TRUE(tree->hasFocus());
        const QImage shot = tree->viewport()->grab().toImage();
        EXPECT_EQ(rowColour(shot, *tree, 0), k.row);
        EXPECT_EQ(rowColour(shot, *tree, 1), k.selected);
        EXPECT_EQ(rowColour(shot, *tree, 2), k.row);
        EXPECT_TRUE(rowTextShows(shot, *tree, 1));
        w.Close();
        testenv::processEvents();
    }
}

// A stored skin that names none: the window's own white, and list rows in
// the list's own colours, every chapter name readable.
TEST_P(UnknownSkin, ShowsAWhiteWindowAndReadableRows)
{
    plat::installSystemFont();
    exec("UPDATE Settings1 SET skin = ?", {QString::fromUtf8(GetParam())});
    frmContents& w = open();
    auto* tree = qobject_cast<QTreeWidget*>(w.List1().widget());
    ASSERT_TRUE(tree);
    ASSERT_GE(w.List1().ListCount(), 2);
    w.List1().setListIndex(1);
    testenv::processEvents();
    const QImage window = w.surface()->grab().toImage();
    EXPECT_EQ(window.pixelColor(w.surface()->width() - 3, w.surface()->height() - 3), QColor(Qt::white));
    const QImage shot = tree->viewport()->grab().toImage();
    EXPECT_EQ(rowColour(shot, *tree, 0), tree->palette().color(QPalette::Base));
    for (int row : {0, 1})
        EXPECT_TRUE(rowTextShows(shot, *tree, row)) << row;
}

} // namespace
