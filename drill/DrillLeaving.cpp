// Leaving the drill window through Exit or File > Exit: the session marks
// cleared, speech stopped, a session with answers stored in Settings1 as the
// last session, a better score kept as the chapter's high score (Exit only),
// and back to the contents window, which shows the stored figures.
#include "data/ContentsQueries.h"
#include "data/DrillQueries.h"
#include "data/Transaction.h"
#include "drill/DrillSupport.h"
#include "platform/LongJob.h"
#include "platform/Services.h"
#include "platform/Text.h"

using namespace drill;

namespace {

// The session's figures stored in the settings row as the last session;
// false when the bank has no settings row to keep them in (said when the
// program started), which leaves the rest of the leaving to be done. A read
// the bank refused (it said why) fails the step.
bool storeLastSession(frmMain& window)
{
    const data::Read<data::RecordSet> row = data::settingsRow(window.QZ7CD);
    if (!row) {
        data::partOfStep(window.QZ7CD, false);
        return false;
    }
    window.rs2 = row.set();
    if (row->EOF_())
        return false;
    data::LastSessionRow figures;
    figures.correct = window.txtCorrect().Text();
    figures.incorrect = window.txtIncorrect().Text();
    figures.score = window.txtScore().Text();
    figures.lastQuestion = window.txtCount1().Text();
    figures.duration = window.txtTimer2().Text();
    figures.date = window.lblDate().Text();
    figures.time = window.lblTime().Text();
    figures.total = isAll(window.txtK().Text()) ? window.txtCall().Text() : window.txtQNUM().Text();
    figures.chapter = window.txtChapterLook().Text();
    data::partOfStep(window.QZ7CD, data::storeLastSession(window.rs2, figures));
    return true;
}

// A window in which no answer was counted has no session of its own to
// store: its zeros would overwrite the last session (that of a report
// printed through it, say). A resumed session holds its own figures.
bool holdsASession(const frmMain& window)
{
    for (const plat::TextField* count : {&window.txtCount1(), &window.txtCorrect(), &window.txtIncorrect()})
        if (plat::Val(count->Text()) > 0)
            return true;
    return false;
}

// The session's score against the high score of the chapter it drilled: the
// drill window's own key, which the chapter popup may have changed since the
// window opened. A better score is stored under that chapter; the whole bank
// has no high score.
void passBetterScore(frmMain& window, ContentsLink& contents)
{
    const QString key = window.txtK().Text();
    if (isAll(key))
        return;
    const data::Read<data::RecordSet> chapter = data::chapterHighScore(window.QZ7CD, key);
    if (!chapter) {
        data::partOfStep(window.QZ7CD, false);   // refused, and told
        return;
    }
    if (chapter->EOF_())
        return;
    window.txtLastScore().setText(data::highScore(&*chapter));
    const QString score = window.txtScore().Text();
    if (!(plat::Val(window.txtLastScore().Text()) < plat::Val(score)))
        return;
    contents.txtK().setText(key);
    contents.txtLastScore().setText(score);
    contents.SaveLastScore(window.QZ7CD);
}

// What handing a better score over changes in the contents window, put back
// when the bank refuses the leaving.
class ContentsHandOff {
public:
    explicit ContentsHandOff(ContentsLink& contents)
        : contents_(contents), key_(contents.txtK().Text()), score_(contents.txtLastScore().Text()),
          caption_(contents.lblScore().Text())
    {
    }
    void putBack()
    {
        contents_.txtK().setText(key_);
        contents_.txtLastScore().setText(score_);
        contents_.lblScore().setText(caption_);
    }

private:
    ContentsLink& contents_;
    QString key_, score_, caption_;
};

void leave(frmMain& window, bool passScore)
{
    // A print job holds the drill set and the window: leaving waits for it.
    if (plat::longJobRunning())
        return;
    ContentsLink& contents = contentsWindow();
    window.setMouseCursor(plat::Cursor::Wait);
    const QString key = window.txtK().Text();
    const QString lastChapter = window.txtChapterLook().Text();
    const bool holds = holdsASession(window);
    bool stored = false;
    // The marks cleared, the last session and a better high score are one
    // step. Refused (the user has been told), none of it is kept. Where
    // trying again can mend that (another program's lock, a full disk), the
    // window stays with its session, for Exit to be tried again; where it
    // cannot (the bank moved away, damaged or not writable, a cause the
    // program does not know), the notice has said the session could not be
    // kept, and the leaving goes on: the user is never held here.
    bool left = false;
    bool stays = false;
    {
        ContentsHandOff handOff(contents);
        data::Transaction batch(window.QZ7CD, QStringLiteral("This session could not be kept."));
        if (batch.ok()) {
            data::partOfStep(window.QZ7CD, data::clearSessionMarks(window.QZ7CD));
            plat::Speak(QStringLiteral(" "), true);
            window.txtChapterLook().setText(key);
            if (holds)
                stored = storeLastSession(window);
            if (passScore)
                passBetterScore(window, contents);
            left = batch.commit();
        }
        if (!left) {
            handOff.putBack();
            window.txtChapterLook().setText(lastChapter);
            stays = window.QZ7CD->refusalMendable();
            stored = false;
        }
    }
    window.setMouseCursor(plat::Cursor::Arrow);
    if (stays)
        return;
    contents.Show();
    window.Close();
    contents.GetScore();
    // With no session stored, the contents window comes back on the key the
    // drill ran on rather than on the last session's chapter.
    if (!stored) {
        contents.txtK().setText(key);
        contents.txtChapter().setText(key);
    }
    contents.cmdGet().Push();
}

} // namespace

void frmMain::cmdExit_Action() { leave(*this, true); }

bool frmMain::FileExit_Action()
{
    leave(*this, false);
    return false;
}

// Never started: each would leave as Exit does.
void frmMain::Timer6_Action() { cmdExit().Push(); }
void frmMain::Timer7_Action() { cmdExit().Push(); }
