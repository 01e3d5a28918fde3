// "Reset Stats": forgetting which questions of the chapter key (or of the
// whole bank) were answered, and answered wrongly, since the last reset.
#include "data/DrillQueries.h"
#include "data/ContentsQueries.h"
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
        // One statement over the rows: all of them or, should it fail, none.
        setMouseCursor(plat::Cursor::Wait);
        const bool reset = data::resetStatistics(QZ7CD, txtK().Text(), wholeBank);
        setMouseCursor(plat::Cursor::Arrow);
        // Refused, nothing was reset and the bank has said why: the drill
        // and the figures shown stay.
        if (!reset)
            return;
    }
    // Any drill session on screen ends unsaved: its figures no longer match.
    if (frmMain* drill = plat::ifOpen<frmMain>())
        drill->Close();
    cmdGet().Push();
}
