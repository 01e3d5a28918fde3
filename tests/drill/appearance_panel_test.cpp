// The appearance panel: opening it, choosing a face from the installed
// fonts, the size field's Return, the colour chooser, Defaults, and what
// each stores in Settings1; the drill window's painted skin and a face that
// is not installed.
#include "appearance/PictureResources.h"
#include "drill_fixture.h"
#include "platform/Graphics.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QTest>

namespace {

using drilltest::DrillTest;

class AppearancePanel : public DrillTest {
protected:
    void SetUp() override
    {
        DrillTest::SetUp();
        exec("UPDATE Settings1 SET fontmain = 'System', fontbold = '0', backcolor = '#000000', fontItal = '12'");
        open(drilltest::kFire);
    }
    plat::PopupMenu& faces() const { return w().cmb2(); }
    void pick(const QString& face) const
    {
        for (int i = 0; i < faces().ListCount(); ++i)
            if (faces().List(i) == face)
                faces().setListIndex(i);
    }
    QString settings(const char* column) { return value(QStringLiteral("SELECT %1 FROM Settings1").arg(QLatin1String(column))); }
    static std::string rowsOf(const plat::PopupMenu& popup) { return popupRows(popup).join(QLatin1Char('|')).toStdString(); }
};

TEST_F(AppearancePanel, TypeLabelAndMenuOpenThePanelWithItsPrompt)
{
    EXPECT_FALSE(shown("canFont"));
    w().findControl(QStringLiteral("lblFont"))->mouseDown(1, 1);
    EXPECT_TRUE(shown("canFont"));
    EXPECT_EQ(faces().Text(), "Select A New Type Face");
    push("cmdOk");
    EXPECT_FALSE(shown("canFont"));
    w().dispatchMenu(QStringLiteral("ChangeType"));
    EXPECT_TRUE(shown("canFont"));
    // The prompt in the box is no face: nothing was stored by it.
    EXPECT_EQ(settings("fontmain"), "System");
    EXPECT_EQ(text("txtFont"), "System");
}

TEST_F(AppearancePanel, PickedFaceIsStoredWithTheSizeTextAndAppliedAtOk)
{
    EXPECT_EQ(faces().ListCount(), fakes.desktop->fontList.size());
    w().dispatchMenu(QStringLiteral("ChangeType"));
    setText("txtFontSize", "14pt");
    pick("Times");
    EXPECT_EQ(text("txtFont"), "Times");
    EXPECT_EQ(settings("fontmain"), "Times");
    EXPECT_EQ(settings("fontbold"), "14pt");
    EXPECT_TRUE(shown("canFont"));

    // Typing into the box is no choice either.
    faces().setText(QStringLiteral("Tim"));
    EXPECT_EQ(settings("fontmain"), "Times");

    // Return in the size field is Ok: hidden, applied, stored.
    w().findControl(QStringLiteral("txtFontSize"))->keyDown(QStringLiteral("\r"));
    EXPECT_FALSE(shown("canFont"));
    for (const char* name : {"txtQuestion", "txtA", "txtD", "txtNotes"})
        EXPECT_DOUBLE_EQ(w().findControl(QLatin1String(name))->widget()->font().pointSizeF(), 14.0) << name;
}

// Return in the face box chooses, adds and stores nothing, with the prompt
// the panel puts there, a name that is no face, or the start of a face's
// name (which the box does not complete), the box reached by a click and by
// Tab along the panel; the face field keeps the face applied.
TEST_F(AppearancePanel, ReturnInTheFaceBoxStoresNothing)
{
    QApplication::setActiveWindow(&w());
    auto* box = faces().widget();
    auto* boxText = box->findChild<QLineEdit*>();
    ASSERT_NE(boxText, nullptr);
    const std::string listed = rowsOf(faces());
    const std::string bank = wholeBank().toStdString();
    const QString prompt = QStringLiteral("Select A New Type Face");
    struct Case {
        bool byTab;
        const char* typed;   // nullptr: the prompt as the panel shows it
    };
    const Case cases[] = {{false, nullptr}, {true, nullptr}, {false, "Zzz Not A Face"},
                          {true, "Zzz Not A Face"}, {false, "Tim"}, {true, "Tim"}};
    for (const Case& c : cases) {
        SCOPED_TRACE((c.byTab ? "by Tab, " : "by a click, ") + std::string(c.typed ? c.typed : "the prompt"));
        QTest::mouseClick(w().lblFont().widget(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        ASSERT_TRUE(shown("canFont"));
        EXPECT_EQ(faces().Text().toStdString(), prompt.toStdString());
        if (c.byTab) {
            w().txtFont().edit()->setFocus(Qt::MouseFocusReason);
            for (const char* next : {"txtFontSize", "cmdOk", "cmdDefaults", "cmb2"}) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_EQ(QApplication::focusWidget(), w().findControl(QLatin1String(next))->widget()) << next;
            }
        } else {
            QTest::mouseClick(boxText, Qt::LeftButton, Qt::NoModifier, QPoint(4, boxText->height() / 2));
        }
        ASSERT_EQ(QApplication::focusWidget(), box);
        if (c.typed) {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, QLatin1String(c.typed));
        }
        QTest::keyClick(box, Qt::Key_Return);
        testenv::processEvents();
        EXPECT_EQ(faces().Text().toStdString(), c.typed ? c.typed : prompt.toStdString());
        EXPECT_EQ(rowsOf(faces()), listed);
        EXPECT_EQ(text("txtFont").toStdString(), "System");
        EXPECT_EQ(wholeBank().toStdString(), bank);
        EXPECT_TRUE(shown("canFont"));
    }
}

TEST_F(AppearancePanel, ColourChooserStoresAtOnceAndAppliesAtOk)
{
    fakes.dialogs->colours.push_back(QColor(0x12, 0x80, 0x40));
    fakes.dialogs->colours.push_back(std::nullopt);
    w().findControl(QStringLiteral("recTextColor"))->mouseDown(2, 2);
    EXPECT_EQ(fakes.dialogs->colourPrompts, QStringList{"Choose a color"});
    EXPECT_EQ(fakes.dialogs->colourStarts.front(), QColor(Qt::black));
    EXPECT_EQ(settings("backcolor"), "#128040");
    EXPECT_EQ(w().txtA().widget()->palette().color(QPalette::Text), QColor(Qt::black));
    push("cmdOk");
    EXPECT_EQ(w().txtA().widget()->palette().color(QPalette::Text),
              QColor(0x12, 0x80, 0x40));

    // A cancelled chooser changes nothing.
    w().findControl(QStringLiteral("recTextColor"))->mouseDown(2, 2);
    EXPECT_EQ(settings("backcolor"), "#128040");
}

TEST_F(AppearancePanel, DefaultsResetTheRowAndClose)
{
    exec("UPDATE Settings1 SET fontmain = 'Courier', fontbold = '20', backcolor = '#FF0000'");
    w().CallFonts();
    w().dispatchMenu(QStringLiteral("ChangeType"));
    push("cmdDefaults");
    EXPECT_FALSE(shown("canFont"));
    EXPECT_EQ(settings("fontmain"), "System");
    EXPECT_EQ(settings("fontbold"), "0");
    EXPECT_EQ(settings("fontItal"), "10");
    EXPECT_EQ(settings("backcolor"), "#000000");
    EXPECT_EQ(text("txtFont"), "System");
    EXPECT_EQ(text("txtFontSize"), "0");
    EXPECT_EQ(w().findControl(QStringLiteral("txtQuestion"))->widget()->font().family(), QGuiApplication::font().family());
}

// A stored face that is not installed shows in the system face, and stays stored as typed.
TEST_F(AppearancePanel, FaceNotInstalledFallsBackToTheSystemFace)
{
    const QString installed = QFontDatabase::families().value(0);
    ASSERT_FALSE(installed.isEmpty());
    exec("UPDATE Settings1 SET fontmain = ?", {installed});
    w().CallFonts();
    EXPECT_EQ(w().findControl(QStringLiteral("txtB"))->widget()->font().family(), installed);

    exec("UPDATE Settings1 SET fontmain = 'Nonesuch Grotesque'");
    w().CallFonts();
    for (const char* name : {"txtQuestion", "txtB", "txtNotes"})
        EXPECT_EQ(w().findControl(QLatin1String(name))->widget()->font().family(), QGuiApplication::font().family()) << name;
    EXPECT_EQ(text("txtFont"), "Nonesuch Grotesque");
    EXPECT_EQ(settings("fontmain"), "Nonesuch Grotesque");
}

// Every question shown takes the stored face, size and colour, as the
// printing center leaves them, and an open panel shows the stored values in
// place of what was typed but not confirmed.
TEST_F(AppearancePanel, QuestionShownAppliesTheStoredTextSettings)
{
    const QString installed = QFontDatabase::families().value(0);
    ASSERT_FALSE(installed.isEmpty());
    exec("UPDATE Settings1 SET fontmain = ?, fontbold = '13', backcolor = '#204060'", {installed});
    w().dispatchMenu(QStringLiteral("ChangeType"));
    setText("txtFont", "Typed Face");
    setText("txtFontSize", "18");

    push("cmdNext");
    EXPECT_TRUE(shown("canFont"));
    EXPECT_EQ(text("txtFont"), installed);
    EXPECT_EQ(text("txtFontSize"), "13");
    for (const char* name : {"txtQuestion", "txtA", "txtB", "txtC", "txtD", "txtNotes"}) {
        const QWidget* target = w().findControl(QLatin1String(name))->widget();
        EXPECT_EQ(target->font().family(), installed) << name;
        EXPECT_DOUBLE_EQ(target->font().pointSizeF(), 13.0) << name;
        EXPECT_EQ(target->palette().color(QPalette::Text), QColor(0x20, 0x40, 0x60)) << name;
    }
    EXPECT_EQ(settings("fontbold"), "13");
}

// The painted skin follows the contents window's choice while the drill window is open.
TEST_F(AppearancePanel, PaintingFollowsTheContentsWindowsSkin)
{
    frmContents& c = plat::instance<frmContents>();
    c.txtSkin().setText(QStringLiteral("dune"));
    w().setSize(1000, 640);
    testenv::processEvents();
    const plat::PicturePtr scaled = w().Canvas1().Backdrop();
    ASSERT_TRUE(scaled);
    EXPECT_NE(scaled, x_Dune3c());
    EXPECT_EQ(scaled->Width(), w().Canvas1().Width());

    // A name that is no skin keeps the canvas's picture.
    c.txtSkin().setText(QStringLiteral("Dune "));
    w().setSize(1100, 700);
    testenv::processEvents();
    EXPECT_EQ(w().Canvas1().Backdrop(), scaled);
}

} // namespace
