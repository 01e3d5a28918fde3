// "Reset Stats": forgetting which questions of the chapter key (or of the
// whole bank) were answered, and answered wrongly, since the last reset.
#include "data/DrillQueries.h"
#include "data/ContentsQueries.h"
#include "data/Transaction.h"
#include "contents/ChapterSelectionPanel.h"
#include "contents/frmContents.h"
#include "drill/frmMain.h"
#include "platform/Services.h"

namespace {

const QChar CR(13);

} // namespace

void frmContents::cmdReset_Action()
{
    const QString why = QStringLiteral(
        "The Question Memory remembers all the questions you incorrectly answered and displays the statitics on the "
        "Table Of Content Window.  Deleting it will reset your questions statistics to 0.");
    const bool wholeBank = contents::isAllKey(txtK().Text());
    const QString question =
        (wholeBank ? QStringLiteral("Are you sure you want to delete the Question Memory For The Entire Database? ")
                   : QStringLiteral("Are you sure you want to delete the Question Memory For This Chapter? "))
        + CR + CR + why;

    if (plat::MsgBoxQuestion(question) == plat::kYes) {
        setMouseCursor(plat::Cursor::Wait);
        // The drill window is reached (and so connected) before the bank
        // is held for the reset. Every question is reset, or none.
        frmMain& drill = frmMainWindow();
        data::Transaction batch(QZ7CD);
        rs = wholeBank ? data::allQuestions(QZ7CD)
                       : data::chapterQuestions(QZ7CD, txtK().Text());
        if (rs && batch.ok()) {
            // The drill window's memory-box fields carry the values, as they
            // do for an answer given there.
            for (rs->MoveFirst(); !rs->EOF_() && batch.ok(); rs->MoveNext()) {
                rs->Edit();
                auto& memory = drill.txtX();
                auto& marker = drill.txtRemember();
                memory.setText(QString());
                rs->setField(QStringLiteral("X"), memory.Text().trimmed());
                marker.setText(QStringLiteral("R"));
                rs->setField(QStringLiteral("Remember"), marker.Text().trimmed());
                rs->Update();
            }
            rs->MoveFirst();
        }
        batch.commit();
        setMouseCursor(plat::Cursor::Arrow);
    }
    // Any drill session on screen ends unsaved: its figures no longer match.
    frmMainWindow().Close();
    push(QStringLiteral("cmdGet"));
}
