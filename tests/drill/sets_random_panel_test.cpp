// The random-test panel: chapters moved between its lists by double click,
// the count, Clear Box, Create Test, Return, Help and Cancel.
#include "sets_fixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>

namespace {

using namespace setstest;

// All eight chapters, in the order the available list shows them on opening and after Clear Box.
const QStringList kAllChapters{"Fire Behaviour", "Building Construction & Façades", "Ventilation",
                               "Hazardous Materials", "Incident Command", "Officer's Duties",
                               "Water Supply & Hydraulics", "Search, Rescue & Ladders"};

class RandomPanel : public SetsTest {
protected:
    // List11 holds the chapters still to choose; List12 holds the chosen ones.
    plat::Listbox& available() const { return list("List11"); }
    plat::Listbox& included() const { return list("List12"); }
    void openPanel() { menu("RandomMultiple"); }
    // Double-clicks the named chapter in a list.
    void move(plat::Listbox& from, const QString& chapter)
    {
        // Finds the row by its text, so the helper works whatever order the list is in. A missing
        // chapter fails the test, and the ASSERT returns from the helper before any double click.
        const int row = rows(from).indexOf(chapter);
        ASSERT_GE(row, 0) << chapter.toStdString();
        doubleClick(from, row);
    }
    void create(const QString& number)
    {
        // Types the count into txtNum, then presses Create Test.
        setText("txtNum", number);
        push("cmdCreate");
    }
};

TEST_F(RandomPanel, OpeningShowsThePanelWithEveryChapterAvailable)
{
    openOn(kFire);
    openPanel();
    // Opening shows the chapters panel in place of Canvas1.
    EXPECT_TRUE(w().findControl(QStringLiteral("canChapters"))->widget()->isVisible());
    EXPECT_FALSE(shown("Canvas1"));
    EXPECT_EQ(rows(available()), kAllChapters);
    EXPECT_TRUE(rows(included()).isEmpty());
    EXPECT_EQ(text("txtCount2"), QStringLiteral("0"));

    move(available(), QStringLiteral("Ventilation"));
    move(available(), QStringLiteral("Officer's Duties"));
    // Saves a picture of the window with two chapters chosen, one directory above the test binary.
    // The save must succeed.
    const QImage picture = w().grab().toImage();
    EXPECT_TRUE(picture.save(QCoreApplication::applicationDirPath() + QStringLiteral("/../sets_random_panel.png")));
}

TEST_F(RandomPanel, DoubleClicksMoveChaptersAndCountThem)
{
    openOn(kFire);
    openPanel();
    // Three moves keep their order in the chosen list, leave 8 − 3 = 5 available and set the count
    // to 3.
    for (const char* chapter : {"Ventilation", "Incident Command", "Fire Behaviour"})
        move(available(), QString::fromLatin1(chapter));
    EXPECT_EQ(rows(included()), (QStringList{"Ventilation", "Incident Command", "Fire Behaviour"}));
    EXPECT_EQ(available().ListCount(), 5);
    EXPECT_EQ(text("txtCount2"), QStringLiteral("3"));
    EXPECT_EQ(text("txtList"), available().Text()) << "the row chosen last";

    // Moving back appends Ventilation to the end of the available list, and the count falls from 3
    // to 2.
    move(included(), QStringLiteral("Ventilation"));
    EXPECT_EQ(rows(included()), (QStringList{"Incident Command", "Fire Behaviour"}));
    EXPECT_EQ(rows(available()).last(), QStringLiteral("Ventilation")) << "moved back to the end";
    EXPECT_EQ(text("txtCount2"), QStringLiteral("2"));

    // Clear Box restores all eight chapters in their first order and empties the chosen list.
    push("cmdClear");
    EXPECT_EQ(rows(available()), kAllChapters);
    EXPECT_TRUE(rows(included()).isEmpty());
    EXPECT_EQ(text("txtCount2"), QStringLiteral("0"));
}

// Fault mended: the double-clicked list's own chosen row moves, whichever
// list was chosen in last.
TEST_F(RandomPanel, ADoubleClickMovesTheClickedListsOwnRow)
{
    openOn(kFire);
    openPanel();
    move(available(), QStringLiteral("Hazardous Materials"));
    // Choosing in the right list and then the left sets txtList to Ventilation. The double click
    // on the right list must still move Hazardous Materials, leaving one copy of each name and
    // eight rows.
    click(included(), 0);                                   // chosen in the right list...
    click(available(), rows(available()).indexOf(QStringLiteral("Ventilation")));   // ...then in the left
    ASSERT_EQ(text("txtList"), QStringLiteral("Ventilation"));
    doubleClick(included(), 0);                             // the right list's row, chosen before
    EXPECT_TRUE(rows(included()).isEmpty());
    EXPECT_EQ(rows(available()).count(QStringLiteral("Hazardous Materials")), 1);
    EXPECT_EQ(rows(available()).count(QStringLiteral("Ventilation")), 1);
    EXPECT_EQ(available().ListCount(), 8);
    EXPECT_EQ(text("txtCount2"), QStringLiteral("0"));

    // A double click on the empty part of a list moves nothing.
    available().setListIndex(-1);
    // Aims 5 pixels above the bottom of the viewport, below the rows, with no row chosen.
    doubleClickAt(available(), QPoint(20, available().tree()->viewport()->height() - 5));
    EXPECT_EQ(available().ListCount(), 8);
    EXPECT_EQ(text("txtCount2"), QStringLiteral("0"));
}

// Fault mended: reopening keeps the chapters chosen before and lists every
// other chapter once, with the count of the chosen ones.
TEST_F(RandomPanel, ReopeningRebuildsBothListsAndTheCount)
{
    openOn(kFire);
    openPanel();
    move(available(), QStringLiteral("Ventilation"));
    move(available(), QStringLiteral("Incident Command"));
    // Cancel closes the panel. Then Incident Command is removed and Pump Operations added, so the
    // rebuild has to drop one chosen chapter and list a new one. That gives 1 chosen + 7 available
    // = 8.
    push("cmdCancel1");
    exec("DELETE FROM Chapters WHERE Chapter = 'Incident Command'");
    exec("INSERT INTO Chapters (Chapter, Line) VALUES ('Pump Operations', '')");
    openPanel();
    EXPECT_EQ(rows(included()), QStringList{"Ventilation"}) << "a chapter that is gone is no longer chosen";
    EXPECT_FALSE(rows(available()).contains(QStringLiteral("Ventilation")));
    EXPECT_TRUE(rows(available()).contains(QStringLiteral("Pump Operations")));
    EXPECT_EQ(available().ListCount() + included().ListCount(), 8);
    EXPECT_EQ(text("txtCount2"), QStringLiteral("1"));
}

TEST_F(RandomPanel, CreateTestDrawsFromTheChosenChapters)
{
    openOn(kFire);
    // Moving four questions on first shows that the new test starts at position 1.
    next(4);
    openPanel();
    move(available(), QStringLiteral("Ventilation"));
    move(available(), QStringLiteral("Officer's Duties"));
    create(QStringLiteral("15"));
    const QStringList drawn = calls();
    EXPECT_EQ(drawn.size(), 15);
    // QSet::contains with a set checks that every drawn Call belongs to the two chosen chapters.
    EXPECT_TRUE(asSet(bankCalls("SELECT Call FROM Questions WHERE Chapter IN ('Ventilation', 'Officer''s Duties')"))
                    .contains(asSet(drawn)));
    EXPECT_EQ(position(), QStringLiteral("1"));
    EXPECT_EQ(progress().Maximum(), 15);
    EXPECT_EQ(text("txtK"), QString::fromLatin1(kFire));
    EXPECT_FALSE(w().findControl(QStringLiteral("canChapters"))->widget()->isVisible());
    EXPECT_TRUE(shown("Canvas1"));
    EXPECT_EQ(rows(included()).size(), 2) << "the lists stay for the next test";

    // Chosen chapter names match trimmed and in any letter case; a negative
    // count is refused, a large one takes all.
    openPanel();
    // Adds a padded, lower-case Fire Behaviour to the chosen list. With Ventilation 20 + Officer's
    // Duties 20 + Fire Behaviour 21 chosen, 100 exceeds the 61 available, so all 61 are drawn.
    included().AddRow(QStringLiteral("  fire behaviour "));
    create(QStringLiteral("100"));
    EXPECT_EQ(count(), 61);
}

TEST_F(RandomPanel, NoChosenChapterGivesAnEmptyTest)
{
    openOn(kFire);
    openPanel();
    // With nothing chosen, Create Test still closes the panel but yields zero questions and a
    // blank question field.
    create(QStringLiteral("5"));
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(text("txtQuestion"), QString());
    EXPECT_FALSE(w().findControl(QStringLiteral("canChapters"))->widget()->isVisible());
}

// Fault mended (the panel's number): not a whole number above 0 is refused.
TEST_F(RandomPanel, ARefusedNumberEmptiesTheFieldAndDrawsNothing)
{
    openOn(kFire);
    openPanel();
    move(available(), QStringLiteral("Ventilation"));
    const QString notNumber = QStringLiteral("You must enter a numeric value.");
    const QString notWhole = QStringLiteral("The number of questions must be a whole number above 0.");
    // Empty text and letters are no number. Zero, a negative, a fraction and a value too large for
    // a whole number are not whole numbers above 0.
    const std::pair<const char*, QString> cases[] = {
        {"", notNumber}, {"abc", notNumber}, {"0", notWhole}, {"-3", notWhole}, {"2.5", notWhole},
        {"99999999999", notWhole}};
    for (const auto& [typed, notice] : cases) {
        SCOPED_TRACE(typed);
        // Clears notices for each case, so each case is compared against its single notice.
        fakes.messages->notices.clear();
        create(QString::fromLatin1(typed));
        EXPECT_EQ(notices(), QStringList{notice});
        EXPECT_EQ(text("txtNum"), QString());
        // A refusal empties txtNum but keeps the 21-question Fire Behaviour set, the open panel
        // and the chosen list.
        EXPECT_EQ(count(), 21);
        EXPECT_TRUE(w().findControl(QStringLiteral("canChapters"))->widget()->isVisible());
        EXPECT_EQ(rows(included()), QStringList{"Ventilation"});
    }
}

TEST_F(RandomPanel, ReturnInTheNumberFieldMakesOneTest)
{
    openOn(kFire);
    openPanel();
    move(available(), QStringLiteral("Ventilation"));
    auto& number = w().txtNum();
    number.setText(QString());
    // Typed as key clicks, so the field's own key handling receives the Return that follows.
    QTest::keyClicks(number.edit(), QStringLiteral("6"));
    EXPECT_EQ(number.Text(), QStringLiteral("6"));
    QTest::keyClick(number.edit(), Qt::Key_Return);
    EXPECT_EQ(count(), 6);
    // The key went no further: no default button of the window took it too.
    EXPECT_EQ(position(), QStringLiteral("1"));
    EXPECT_EQ(text("txtCall"), calls().first());
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(RandomPanel, HelpSpeaksAndStops)
{
    openOn(kFire);
    openPanel();
    // The first press speaks the panel's help and relabels the button Stop. The second press
    // restores Help and records a stop event.
    push("cmdHelp");
    EXPECT_EQ(text("cmdHelp"), QStringLiteral("Stop"));
    const QStringList spoken = fakes.speech->spoken();
    ASSERT_FALSE(spoken.isEmpty());
    EXPECT_TRUE(spoken.first().startsWith(QStringLiteral("To make a random test from multiple chapters")));
    push("cmdHelp");
    EXPECT_EQ(text("cmdHelp"), QStringLiteral("Help"));
    EXPECT_TRUE(fakes.speech->events.contains(QStringLiteral("stop")));
}

TEST_F(RandomPanel, CancelAndTheSavedSessionPanelCloseIt)
{
    openOn(kFire);
    openPanel();
    // Hides txtB so the test can check that Cancel shows it again, along with Canvas1, while the
    // 21-question set stays.
    w().txtB().setVisible(false);
    push("cmdCancel1");
    EXPECT_FALSE(shown("canChapters"));
    EXPECT_TRUE(shown("Canvas1"));
    EXPECT_TRUE(shown("txtB"));
    EXPECT_EQ(count(), 21);

    openPanel();
    // Recall swaps the panel for CanRecall, and reopening the panel hides CanRecall again. The two
    // never show together.
    push("cmdRecall");
    EXPECT_FALSE(shown("canChapters"));
    EXPECT_TRUE(shown("CanRecall"));
    openPanel();
    EXPECT_FALSE(shown("CanRecall"));
    EXPECT_TRUE(shown("canChapters"));
}

} // namespace
