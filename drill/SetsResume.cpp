// Taking up the last test again (the contents window's "Resume Test") and an
// old saved session kept in Recall: the counts come back and the drill set
// stands on the question the session ended on.
#include "data/ContentsQueries.h"
#include "data/DrillQueries.h"
#include "drill/DrillSupport.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "platform/Services.h"
#include "platform/Text.h"

using namespace drill;

namespace {

// A No ends the drill window only when the launch that asked also opened it:
// a session already running stays as it is. That is read before asking, as a
// message box on screen lets the event loop run.
bool confirmedOrLeft(frmMain& w, const QString& question)
{
    const bool openedForThis = w.openingTurn.current();
    if (plat::MsgBoxQuestion(question) == plat::kYes)
        return true;
    if (openedForThis) {
        contentsWindow().Show();
        w.Close();
    }
    return false;
}

// The stored chapter (or the whole bank) becomes the drill set, walked to the
// question whose number in its chapter (in the bank, for "All") is `number`.
void resumeAt(frmMain& w, const QString& chapter, const QString& number)
{
    const bool all = isAll(chapter);
    w.txtK().setText(all ? QStringLiteral("All") : chapter);
    if (!w.ReplaceDrillSet(w.SelectChapterOrBank(chapter)) || tellWhenEmpty(w))
        return;
    while (!w.rs->EOF_() && !plat::sameText(data::questionNumber(w.rs.get(), all), number))
        w.rs->MoveNext();
    w.ShowDrillSetPosition();
    w.txtCount().setText(plat::Str(w.rs->RecordCount()));
}

void resumeLastTest(frmMain& w)
{
    w.rs2 = data::settingsRow(w.QZ7CD);
    if (!w.rs2)
        return;
    const data::LastSessionRow last = data::readLastSession(w.rs2.get());
    w.txtCorrect().setText(last.correct);
    w.txtIncorrect().setText(last.incorrect);
    w.txtScore().setText(last.score);
    w.txtCount1().setText(last.lastQuestion);
    w.txtQNUMLook().setText(last.total);
    w.txtChapterLook().setText(last.chapter);
    resumeAt(w, w.txtChapterLook().Text(), w.txtQNUMLook().Text());
}

} // namespace

void frmMain::cmdResume2_Action()
{
    if (confirmedOrLeft(*this, QStringLiteral("Are you sure you would like to resume the last saved test? ")))
        resumeLastTest(*this);
}

// The twin nothing pushes; its No changes nothing at all.
void frmMain::cmdResume_Action()
{
    if (plat::MsgBoxQuestion(QStringLiteral("Are you sure you would like to resume the last samed test? ")) == plat::kYes)
        resumeLastTest(*this);
}

// Hidden and disabled in the saved-session panel: an old session is a
// Recall row found by the number in txtID.
void frmMain::cmdOldLoad_Action()
{
    const QString id = txtID().Text();
    if (!confirmedOrLeft(*this, QStringLiteral("Are you sure you would like to resume Saved Session ") + id +
                                    QStringLiteral("? ")))
        return;
    auto old = data::oldSession(QZ7CD, id);
    if (!old)
        return;
    const data::LastSessionRow session = data::readLastSession(old.get());
    txtCorrect().setText(session.correct);
    txtIncorrect().setText(session.incorrect);
    txtScore().setText(session.score);
    txtCount1().setText(session.lastQuestion);
    const QString chapter = session.chapter;
    txtChapter2().setText(chapter);
    txtQNUMLook().setText(data::questionNumber(old.get(), isAll(chapter)));
    resumeAt(*this, chapter, txtQNUMLook().Text());
    cmdCancel2().Push();
}
