// The chapter popup of the drill window: choosing a chapter there starts a
// fresh drill of it without going back to the contents window.
#include "data/ContentsQueries.h"
#include "data/DrillQueries.h"
#include "drill/DrillSupport.h"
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

void drill::switchChapter(frmMain& w, const QString& chosen)
{
    w.txtAnswer().setVisible(false);
    w.txtSA().setVisible(false);
    w.lblX().setText(QString());
    w.txtK().setText(chosen);
    w.txtSqlCall().setText(plat::Str(data::countBank(w.QZ7CD)));
    w.ReplaceDrillSet(w.SelectChapterOrBank(chosen));
    w.txtCount().setText(plat::Str(w.rs ? w.rs->RecordCount() : 0));

    w.menuItem(QStringLiteral("QuestionsLockQuestions")).setVisible(false);
    w.cmdSave2().setVisible(false);
    for (const char* counter : {"txtCount1", "txtCorrect", "txtIncorrect", "txtScore"})
        field(w, counter).setText(QStringLiteral("0"));

    // Renumbering the bank fits the whole bank; renumbering questions, a chapter.
    const bool all = isAll(chosen);
    auto& database = w.menuItem(QStringLiteral("RenumberDatabase"));
    auto& questions = w.menuItem(QStringLiteral("RenumberQuestions"));
    database.setVisible(all);
    database.setEnabled(all);
    questions.setVisible(!all);
    questions.setEnabled(!all);

    applyTextSettings(w);
    tellWhenEmpty(w);
}
