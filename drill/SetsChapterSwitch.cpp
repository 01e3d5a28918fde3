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
    txtAnswer().setVisible(false);
    txtSA().setVisible(false);
    lblX().setText(QString());
    txtK().setText(chosen);
    txtSqlCall().setText(plat::Str(data::countBank(QZ7CD)));
    ReplaceDrillSet(SelectChapterOrBank(chosen));
    txtCount().setText(plat::Str(rs ? rs->RecordCount() : 0));

    menuItem(QStringLiteral("QuestionsLockQuestions")).setVisible(false);
    cmdSave2().setVisible(false);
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
