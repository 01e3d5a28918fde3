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
bool confirmedOrLeft(frmMain& window, const QString& question)
{
    const bool openedForThis = window.openingTurn.current();
    if (plat::MsgBoxQuestion(question) == plat::kYes)
        return true;
    if (openedForThis) {
        contentsWindow().Show();
        window.Close();
    }
    return false;
}

// The stored chapter (or the whole bank) becomes the drill set, walked to the
// question whose number in its chapter (in the bank, for "All") is `number`.
void resumeAt(frmMain& window, const QString& chapter, const QString& number)
{
    const bool all = isAll(chapter);
    window.txtK().setText(all ? QStringLiteral("All") : chapter);
    if (!window.ReplaceDrillSet(window.SelectChapterOrBank(chapter)) || tellWhenEmpty(window))
        return;
    while (!window.rs->EOF_() && !plat::sameText(data::questionNumber(window.rs.get(), all), number))
        window.rs->MoveNext();
    window.ShowDrillSetPosition();
    window.txtCount().setText(plat::Str(window.rs->RecordCount()));
}

void resumeLastTest(frmMain& window)
{
    window.rs2 = data::settingsRow(window.QZ7CD);
    if (!window.rs2)
        return;
    const data::LastSessionRow last = data::readLastSession(window.rs2.get());
    window.txtCorrect().setText(last.correct);
    window.txtIncorrect().setText(last.incorrect);
    window.txtScore().setText(last.score);
    window.txtCount1().setText(last.lastQuestion);
    window.txtQNUMLook().setText(last.total);
    window.txtChapterLook().setText(last.chapter);
    resumeAt(window, window.txtChapterLook().Text(), window.txtQNUMLook().Text());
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
    const QString sessionId = txtID().Text();
    if (!confirmedOrLeft(*this, QStringLiteral("Are you sure you would like to resume Saved Session ") + sessionId +
                                    QStringLiteral("? ")))
        return;
    auto oldSession = data::oldSession(QZ7CD, sessionId);
    if (!oldSession)
        return;
    const data::LastSessionRow session = data::readLastSession(oldSession.get());
    txtCorrect().setText(session.correct);
    txtIncorrect().setText(session.incorrect);
    txtScore().setText(session.score);
    txtCount1().setText(session.lastQuestion);
    const QString chapter = session.chapter;
    txtChapter2().setText(chapter);
    txtQNUMLook().setText(data::questionNumber(oldSession.get(), isAll(chapter)));
    resumeAt(*this, chapter, txtQNUMLook().Text());
    cmdCancel2().Push();
}
