// Deleting the question shown, and numbering a chapter's or the bank's
// questions anew.
#include "data/EditingQueries.h"
#include "data/DrillQueries.h"
#include "data/Transaction.h"
#include "drill/DrillSupport.h"
#include "drill/Editor.h"
#include "platform/Services.h"

using namespace drill;

// The chapter is numbered again within itself and the bank as a whole, so
// both numbers stay without gaps; the question now at the deleted one's
// position is shown.
void frmMain::cmdDelete_Action()
{
    if (refuseInSavedSession(*this))
        return;
    if (plat::MsgBoxQuestion(QStringLiteral("Do you really want to delete this question? ")) == plat::kYes) {
        const qint64 questionId = shownQuestionId(*this);
        const QString chapter = txtChapter().Text().trimmed();
        const int position = plat::toWhole(plat::Val(txtSet().Text()));
        setMouseCursor(plat::Cursor::Wait);
        bool stored = false;
        {
            data::Transaction transaction(QZ7CD);
            stored = questionId >= 0 && data::deleteQuestion(QZ7CD, questionId) &&
                     data::renumberChapter(QZ7CD, chapter) &&
                     data::renumberBank(QZ7CD) && transaction.commit();
        }
        setMouseCursor(plat::Cursor::Arrow);
        // Refused, the bank has said why; the question stays, and so does
        // everything shown.
        if (!stored)
            return;
        showDrillSetAt(*this, -1, position);
        recountBank(*this);
    }
    if (txtChapter().Text().isEmpty()) {
        const QString key = txtK().Text();
        if (plat::MsgBoxQuestion(QStringLiteral("There are no questions in Chapter ") + key +
                                 QStringLiteral(", would you like to add some?")) == plat::kYes) {
            txtChapter().setText(key);
            cmdNew().Push();
            txtQuestion().SetFocus();
        } else {
            contentsWindow().Show();
            Close();
        }
    }
}

// The whole chapter, in stored order, whatever part of it is drilled.
bool frmMain::RenumberQuestions_Action()
{
    if (refuseInSavedSession(*this))
        return false;
    if (data::renumberChapter(QZ7CD, txtK().Text()))
        ReloadChapter();
    return false;
}

// The whole bank, in stored order, whatever part of it is drilled.
bool frmMain::RenumberDatabase_Action()
{
    if (refuseInSavedSession(*this))
        return false;
    setMouseCursor(plat::Cursor::Wait);
    const bool renumbered = data::renumberBank(QZ7CD);
    setMouseCursor(plat::Cursor::Arrow);
    if (renumbered)
        ReloadDatabase();
    return false;
}

// Counts the bank and the chapter again. Nothing calls it.
void frmMain::UpDateCall()
{
    recountBank(*this);
    const data::Read<data::RecordSet> chapter = data::chapterQuestions(QZ7CD, txtK().Text());
    if (!chapter)
        return;   // refused, and told
    rs = chapter.set();
    txtCount().setText(plat::Str(rs->RecordCount()));
}
