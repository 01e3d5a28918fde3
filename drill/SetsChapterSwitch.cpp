// The chapter popup of the drill window: choosing a chapter there starts a
// fresh drill of it without going back to the contents window.
#include "data/DrillQueries.h"
#include "drill/DrillSupport.h"
#include "drill/frmMain.h"
#include "platform/Text.h"

using namespace drill;

void frmMain::cmb1_Change()
{
    const QString chosen = ctl<plat::PopupMenu>(QStringLiteral("cmb1")).Text();
    if (chosen == QLatin1String("List Of Chapters"))
        return;
    field(*this, "txtAnswer").setVisible(false);
    field(*this, "txtSA").setVisible(false);
    label(*this, "lblX").setText(QString());
    field(*this, "txtK").setText(chosen);
    cs = data::wholeBank(QZ7CD);
    field(*this, "txtSqlCall").setText(plat::Str(cs ? cs->RecordCount() : 0));
    ReplaceDrillSet(SelectChapterOrBank(chosen));
    field(*this, "txtCount").setText(plat::Str(rs ? rs->RecordCount() : 0));

    menuItem(QStringLiteral("QuestionsLockQuestions")).setVisible(false);
    button(*this, "cmdSave2").setVisible(false);
    for (const char* counter : {"txtCount1", "txtCorrect", "txtIncorrect", "txtScore"})
        field(*this, counter).setText(QStringLiteral("0"));

    // Renumbering the bank fits the whole bank; renumbering questions, a chapter.
    const bool all = isAll(chosen);
    auto& database = menuItem(QStringLiteral("RenumberDatabase"));
    auto& questions = menuItem(QStringLiteral("RenumberQuestions"));
    database.setVisible(all);
    database.setEnabled(all);
    questions.setVisible(!all);
    questions.setEnabled(!all);

    applyTextSettings(*this);
}
