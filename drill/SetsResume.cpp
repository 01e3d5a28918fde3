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
// False, the drill and its key as they were, when the bank refused it (it
// said why).
bool resumeAt(frmMain& window, const QString& chapter, const QString& number)
{
    const bool all = isAll(chapter);
    const QString drilled = window.txtK().Text();
    window.txtK().setText(all ? QStringLiteral("All") : chapter);
    if (!window.ReplaceDrillSet(window.SelectChapterOrBank(chapter))) {
        window.txtK().setText(drilled);
        return false;
    }
    if (tellWhenEmpty(window))
        return true;
    while (!window.rs->EOF_() && !plat::sameText(data::questionNumber(window.rs.get(), all), number))
        window.rs->MoveNext();
    window.ShowDrillSetPosition();
    window.txtCount().setText(plat::Str(window.rs->RecordCount()));
    return true;
}

// The figures of a resumed session, shown once it is resumed.
void showSession(frmMain& window, const data::LastSessionRow& session)
{
    window.txtCorrect().setText(session.correct);
    window.txtIncorrect().setText(session.incorrect);
    window.txtScore().setText(session.score);
    window.txtCount1().setText(session.lastQuestion);
}

void resumeLastTest(frmMain& window)
{
    const data::Read<data::RecordSet> settings = data::settingsRow(window.QZ7CD);
    if (!settings)
        return;   // refused, and told
    window.rs2 = settings.set();
    const data::LastSessionRow last = data::readLastSession(window.rs2.get());
    if (!resumeAt(window, last.chapter, last.total))
        return;
    showSession(window, last);
    window.txtQNUMLook().setText(last.total);
    window.txtChapterLook().setText(last.chapter);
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
    const data::Read<data::RecordSet> oldSession = data::oldSession(QZ7CD, sessionId);
    if (!oldSession)
        return;
    const data::LastSessionRow session = data::readLastSession(&*oldSession);
    const QString chapter = session.chapter;
    const QString number = data::questionNumber(&*oldSession, isAll(chapter));
    if (!resumeAt(*this, chapter, number))
        return;
    showSession(*this, session);
    txtChapter2().setText(chapter);
    txtQNUMLook().setText(number);
    cmdCancel2().Push();
}
