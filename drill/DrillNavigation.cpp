// First, Back, Next and Last: the drill set and the session-mark cursor move
// together, the position and the progress bar follow, and the new question
// is shown with its choice cleared. Also the marking of a confirmed position.
#include "appearance/PictureResources.h"
#include "data/DrillQueries.h"
#include "data/Transaction.h"
#include "drill/DrillSupport.h"
#include "platform/LongJob.h"
#include "platform/Services.h"
#include "platform/Text.h"

using namespace drill;

namespace {

enum class Move { First, Back, Next, Last };

void setPosition(frmMain& window, long long position)
{
    window.txtSet().setText(plat::Str(position));
}

long long shownPosition(const frmMain& window)
{
    return plat::toWhole(plat::Val(window.txtSet().Text()));
}

// Brings the session-mark cursor to the row of a position (Last: the last
// one). The walk starts from the row the cursor stands on (which a replaced
// drill set may have left anywhere), looks ahead, then from the first row if
// the cursor stood beyond it, and stops on the last row when no row has that
// number.
void seekMarkRow(frmMain& window, const QString& markId)
{
    if (!window.wq || window.wq->RecordCount() == 0)
        return;
    data::RecordSet& marks = *window.wq;
    if (marks.EOF_())
        marks.MoveLast();
    const int idColumn = data::sessionMarkIdColumn(marks);
    for (int pass = 0; pass < 2 && marks.cell(idColumn) != markId; ++pass) {
        if (pass == 1)
            marks.MoveFirst();
        while (!marks.EOF_() && marks.cell(idColumn) != markId)
            marks.MoveNext();
    }
    if (marks.EOF_())
        marks.MoveLast();
    window.txtKey().setText(marks.cell(idColumn));
}

// The move itself: the drill set and the session marks, the position shown.
void moveSets(frmMain& window, Move move)
{
    switch (move) {
    case Move::First:
        setPosition(window, 1);
        if (window.rs)
            window.rs->MoveFirst();
        if (window.wq)
            window.wq->MoveFirst();
        window.UpdateDisplay();
        return;
    case Move::Back:
        if (window.txtSet().Text() != QLatin1String("1")) {
            setPosition(window, shownPosition(window) - 1);
            if (window.wq)
                window.wq->MovePrevious();
            if (window.rs)
                window.rs->MovePrevious();
        }
        window.UpdateDisplay();
        return;
    case Move::Next:
        window.txtCount().setText(plat::Str(window.rs ? window.rs->RecordCount() : 0));
        if (window.txtSet().Text() != window.txtCount().Text()) {
            setPosition(window, shownPosition(window) + 1);
            if (window.wq)
                window.wq->MoveNext();
            if (window.rs)
                window.rs->MoveNext();
            window.UpdateDisplay();
            return;
        }
        plat::MsgBox(QStringLiteral("This is the last question."));
        if (inMode(window, AnswerMode::DontTell)) {
            window.cmdCheat().setVisible(false);
            window.grp1().setVisible(true);
        }
        return;
    case Move::Last:
        window.txtSet().setText(window.txtCount().Text());
        if (window.rs)
            window.rs->MoveLast();
        seekMarkRow(window, window.txtCount().Text());
        window.UpdateDisplay();
        return;
    }
}

// A move to a question the bank would not let us read (another program
// holds it locked: the user has been told) is taken back: the drill stays on
// the question it showed, which the same move reaches once the bank is free.
// True when the move was taken back.
bool moveRefused(frmMain& window, Move move)
{
    const int question = window.rs ? window.rs->position() : 0;
    const int mark = window.wq ? window.wq->position() : 0;
    const QString position = window.txtSet().Text();
    moveSets(window, move);
    if (!(window.rs && window.rs->readRefused()) && !(window.wq && window.wq->readRefused()))
        return false;
    if (window.rs)
        window.rs->MoveTo(question);
    if (window.wq)
        window.wq->MoveTo(mark);
    window.txtSet().setText(position);
    window.UpdateDisplay();
    return true;
}

void navigate(frmMain& window, Move move)
{
    // An empty set has no question to move to, show or speak; while a print
    // job walks the drill set, the position waits for it.
    if (emptySet(window) || plat::longJobRunning())
        return;
    window.txtAnswer().setVisible(false);
    if (window.cmdVideo().Visible()) {
        // Moving away from a video: the player's picture must not linger.
        window.Refresh();
        window.cmb1().SetFocus();
        window.cmdNext().SetFocus();
    }
    if (moveRefused(window, move))
        return;
    window.ProgressBar1().setValue(static_cast<int>(shownPosition(window)));

    if (move != Move::Next)
        clearChoice(window, false);
    else if (inMode(window, AnswerMode::TurboAnswer))
        clearChoice(window, true);   // the verdict just given stays beside the next question
    else
        window.Timer4().setMode(1);

    window.cmdTeach2().setVisible(!window.txtTeach().Text().isEmpty());
    if (speakBox(window).Value())
        window.cmdRead().Push();
    window.Canvas4().setVisible(false);
    window.cmdPicture().setVisible(!window.txtImage().Text().isEmpty());
    window.mov1().setVisible(false);
    window.cmdVideo().setVisible(!window.txtVideo().Text().isEmpty());
    showOptionTexts(window);
}

} // namespace

void drill::clearChoice(frmMain& window, bool keepVerdict)
{
    plat::clearRadioGroup(window.optA());
    window.txtAnswer().setVisible(false);
    if (!keepVerdict)
        window.txtSA().setVisible(false);
    for (const auto picture : kOptionPictures)
        (window.*picture)().setBackdrop(x_radOff());
}

void frmMain::cmdFirst_Action() { navigate(*this, Move::First); }
void frmMain::cmdPrevious_Action() { navigate(*this, Move::Back); }
void frmMain::cmdNext_Action() { navigate(*this, Move::Next); }
void frmMain::cmdLast_Action() { navigate(*this, Move::Last); }

// Next's clearing, once the handler that moved on has returned.
void frmMain::Timer4_Action()
{
    clearChoice(*this, false);
}

// Marks the position shown as answered in this session. The cursor's row
// takes the mark as it is written, so the cursor stays where it is and shows
// the stored mark without reading the whole table again; only a cursor that
// stood on another row than the one shown is brought to the position's row.
void frmMain::UpDateMark()
{
    if (!wq || wq->EOF_())
        return;
    txtIDKey().setText(txtKey().Text());
    wq->Edit();
    lblX().setText(QStringLiteral("X"));
    data::assignSessionMark(*wq, lblX().Text().trimmed());
    data::partOfStep(*wq, wq->Update());

    const QString markId = txtIDKey().Text();
    if (data::readSessionMark(wq.get()).id != markId)
        seekMarkRow(*this, markId);
    lblX().setText(data::readSessionMark(wq.get()).mark);
}
