// The chapter popup of the drill window: choosing a chapter there starts a
// fresh drill of it without going back to the contents window.
#include "data/ContentsQueries.h"
#include "data/DrillQueries.h"
#include "drill/DrillSupport.h"
#include "drill/Editor.h"
#include "drill/frmMain.h"
#include "platform/Text.h"


using namespace drill;

void frmMain::cmb1_Change()
{
    const QString chosen = cmb1().Text();
    if (chosen == QLatin1String("List Of Chapters"))
        return;
    switchChapter(*this, chosen);
}

bool drill::switchChapter(frmMain& window, const QString& chosen)
{
    // A chapter the bank would not read (it said why) leaves the drill on
    // the chapter it had, and the popup showing it: choosing the chapter
    // again once the bank is free is a choice again.
    const QString drilled = window.txtK().Text();
    window.txtK().setText(chosen);
    if (!window.ReplaceDrillSet(window.SelectChapterOrBank(chosen))) {
        window.txtK().setText(drilled);
        window.cmb1().takeBackChoice();
        return false;
    }
    window.txtAnswer().setVisible(false);
    window.txtSA().setVisible(false);
    window.lblX().setText(QString());
    drill::recountBank(window);
    window.txtCount().setText(plat::Str(window.rs->RecordCount()));

    window.QuestionsLockQuestions().setVisible(false);
    window.cmdSave2().setVisible(false);
    for (const FieldAccessor counter : kCounters)
        (window.*counter)().setText(QStringLiteral("0"));

    // Renumbering the bank fits the whole bank; renumbering questions, a chapter.
    const bool all = isAll(chosen);
    auto& database = window.RenumberDatabase();
    auto& questions = window.RenumberQuestions();
    database.setVisible(all);
    database.setEnabled(all);
    questions.setVisible(!all);
    questions.setEnabled(!all);

    applyTextSettings(window);
    tellWhenEmpty(window);
    return true;
}

// One made after the window listed its chapters joins the popup. "All" has
// no row: the heading stays.
void drill::showInPopup(frmMain& window, const QString& key)
{
    auto& popup = window.cmb1();
    int row = isAll(key) ? 0 : -1;
    for (int listed = 1; listed < popup.ListCount() && row < 0; ++listed)
        if (plat::sameText(popup.List(listed), key))
            row = listed;
    if (row < 0) {
        popup.AddRow(key);
        row = popup.ListCount() - 1;
    }
    // Only shown here: no switch follows from it.
    popup.showRow(row);
}
