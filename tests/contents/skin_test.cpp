// The contents window's skin: the stored skin at start-up and a skin picked
// in the popup.
#include "ContentsTest.h"
#include "appearance/ContentsSkin.h"
#include "appearance/PictureResources.h"

namespace {

using contentstest::ContentsTest;

QColor colourOf(const frmContents& w, const QString& label)
{
    return w.ctl<plat::Label>(label).TextColor();
}

void chooseSkin(frmContents& w, const QString& name)
{
    for (int i = 0; i < w.cmbSkin().ListCount(); ++i)
        if (w.cmbSkin().List(i) == name)
            w.cmbSkin().setListIndex(i);
}

TEST_F(ContentsTest, StoredSkinSetsBackdropAndLabelColours)
{
    exec("UPDATE Settings1 SET skin = 'Bluff'");
    frmContents& w = open();
    EXPECT_EQ(w.Backdrop(), x_Bluff());
    ASSERT_TRUE(w.Backdrop());
    for (const QString& label : appearance::skinLabels())
        EXPECT_EQ(colourOf(w, label), QColor(Qt::white)) << label.toStdString();

    // Picked in the popup, the same skin turns its labels black.
    chooseSkin(w, "Bluff");
    for (const QString& label : appearance::skinLabels())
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

} // namespace
