// The random-test panel: a random test drawn from several chosen chapters.
// Chapters move by double click between "Available Chapters" (List11) and
// "Chapters To Include In Random Test" (List12).
#include "data/ContentsQueries.h"
#include "data/DrillQueries.h"
#include "drill/DrillSupport.h"
#include "drill/SetsQueries.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "platform/Services.h"
#include "platform/Text.h"

#include <QSet>
#include <QWidget>

using namespace drill;

namespace {

plat::Listbox& available(frmMain& window) { return window.List11(); }
plat::Listbox& included(frmMain& window) { return window.List12(); }

void showCount(frmMain& window)
{
    window.txtCount2().setText(plat::Str(window.NZ));
}

// Moves the double-clicked list's own chosen row to the end of the other list.
void moveChosen(frmMain& window, plat::Listbox& from, plat::Listbox& to, int step)
{
    const int row = from.ListIndex();
    if (row < 0 || from.List(row).isEmpty())
        return;
    to.AddRow(from.List(row));
    from.RemoveRow(row);
    window.NZ += step;
    showCount(window);
}

void pointingHand(plat::Listbox& list)
{
    if (QWidget* widget = list.widget())
        widget->setCursor(Qt::PointingHandCursor);
}

// The chapters chosen before stay chosen (with `keepChosen`), as long as
// they are still chapters; every other chapter is available, so none stands
// in both lists and the count is the chosen list's. A list the bank would
// not give (it said why) leaves both lists as they were and gives false.
bool listChapters(frmMain& window, bool keepChosen)
{
    const data::Read<data::RecordSet> rows = data::chapterList(window.QZ7CD);
    if (!rows)
        return false;
    QStringList chapters;
    for (; !rows->EOF_(); rows->MoveNext())
        chapters << data::chapterName(&*rows);

    auto& left = available(window);
    auto& right = included(window);
    QStringList kept;
    for (int row = 0; keepChosen && row < right.ListCount(); ++row)
        if (chapters.contains(right.List(row)) && !kept.contains(right.List(row)))
            kept << right.List(row);
    right.DeleteAllRows();
    for (const QString& chapter : kept)
        right.AddRow(chapter);

    left.DeleteAllRows();
    const QSet<QString> chosen(kept.cbegin(), kept.cend());
    for (const QString& chapter : chapters)
        if (!chosen.contains(chapter))
            left.AddRow(chapter);
    window.NZ = right.ListCount();
    showCount(window);
    return true;
}

} // namespace

// The panel opens on the chapters as the bank lists them: refused, it does
// not open on no chapters at all.
bool frmMain::RandomMultiple_Action()
{
    if (!listChapters(*this, true))
        return false;
    cmdCancel2().Push();
    canChapters().setVisible(true);
    Canvas1().setVisible(false);
    return false;
}

void frmMain::cmdLoadList_Action() { listChapters(*this, true); }

void frmMain::cmdClear_Action() { listChapters(*this, false); }

void frmMain::cmdCancel1_Action()
{
    canChapters().setVisible(false);
    Canvas1().setVisible(true);
    showOptionTexts(*this);
}

// A test needs a whole number of questions above 0. The chosen chapters are
// matched trimmed and without regard to letter case; with none chosen the
// test is empty.
void frmMain::cmdCreate_Action()
{
    auto& number = txtNum();
    int count = 0;
    if (!sets::wholeCountAboveZero(number.Text(), &count)) {
        plat::MsgBox(QString::fromLatin1(sets::refusedCountNotice(number.Text())));
        number.setText(QString());
        number.SetFocus();
        return;
    }
    auto& right = included(*this);
    QStringList chapters;
    for (int row = 0; row < right.ListCount(); ++row)
        chapters << right.List(row);
    // Refused, the bank has said why: nothing more is said, and the drill
    // keeps its set.
    if (!ReplaceDrillSet(data::randomFromChapters(QZ7CD, chapters, count)))
        return;
    tellWhenEmpty(*this);
    Show();
    Canvas1().setVisible(true);
    canChapters().setVisible(false);
}

// Return makes the test once: the key goes no further, so the panel's
// default button does not make a second one.
bool frmMain::txtNum_KeyDown(const QString& key)
{
    if (key != QLatin1String("\r"))
        return false;
    cmdCreate().Push();
    return true;
}

void frmMain::cmdHelp_Action()
{
    auto& help = cmdHelp();
    if (help.Caption() == QLatin1String("Help")) {
        plat::Speak(QStringLiteral("To make a random test from multiple chapters, double click on a chapter title "
                                   "in the left list box and it will transfer to the right list box."));
        plat::Speak(QStringLiteral("Then enter the number of questions you would like to select from your chapters."));
        plat::Speak(QStringLiteral("Finally, click the Create Test Button."));
        help.setCaption(QStringLiteral("Stop"));
    } else {
        plat::Speak(QStringLiteral(" "), true);
        help.setCaption(QStringLiteral("Help"));
    }
}

void frmMain::List11_Change()
{
    txtList().setText(available(*this).Text());
}

void frmMain::List12_Change()
{
    txtList().setText(included(*this).Text());
}

void frmMain::List11_DoubleClick()
{
    moveChosen(*this, available(*this), included(*this), +1);
}

void frmMain::List12_DoubleClick()
{
    moveChosen(*this, included(*this), available(*this), -1);
}

void frmMain::List11_MouseEnter() { pointingHand(available(*this)); }
void frmMain::List12_MouseEnter() { pointingHand(included(*this)); }
