// First, Back, Next and Last: the drill set and the session-mark cursor move
// together, the position and the progress bar follow, and the new question
// is shown with its choice cleared. Also the marking of a confirmed position.
#include "appearance/PictureResources.h"
#include "data/DrillQueries.h"
#include "drill/DrillSupport.h"
#include "platform/LongJob.h"
#include "platform/Services.h"
#include "platform/Text.h"

using namespace drill;

namespace {

enum class Move { First, Back, Next, Last };

void setPosition(frmMain& w, long long position)
{
    w.txtSet().setText(plat::Str(position));
}

long long position(const frmMain& w)
{
    return plat::toWhole(plat::Val(w.txtSet().Text()));
}

// Brings the session-mark cursor to the row of a position (Last: the last
// one). The walk starts from the row the cursor stands on (which a replaced
// drill set may have left anywhere), looks ahead, then from the first row if
// the cursor stood beyond it, and stops on the last row when no row has that
// number.
void seekMarkRow(frmMain& w, const QString& id)
{
    if (!w.wq || w.wq->RecordCount() == 0)
        return;
    data::RecordSet& marks = *w.wq;
    if (marks.EOF_())
        marks.MoveLast();
    const int column = data::sessionMarkIdColumn(marks);
    for (int pass = 0; pass < 2 && marks.cell(column) != id; ++pass) {
        if (pass == 1)
            marks.MoveFirst();
        while (!marks.EOF_() && marks.cell(column) != id)
            marks.MoveNext();
    }
    if (marks.EOF_())
        marks.MoveLast();
    w.txtKey().setText(marks.cell(column));
}

// The move itself; false when Next stood at the last question.
bool step(frmMain& w, Move move)
{
    switch (move) {
    case Move::First:
        setPosition(w, 1);
        if (w.rs)
            w.rs->MoveFirst();
        if (w.wq)
            w.wq->MoveFirst();
        w.UpdateDisplay();
        return true;
    case Move::Back:
        if (w.txtSet().Text() != QLatin1String("1")) {
            setPosition(w, position(w) - 1);
            if (w.wq)
                w.wq->MovePrevious();
            if (w.rs)
                w.rs->MovePrevious();
        }
        w.UpdateDisplay();
        return true;
    case Move::Next:
        w.txtCount().setText(plat::Str(w.rs ? w.rs->RecordCount() : 0));
        if (w.txtSet().Text() != w.txtCount().Text()) {
            setPosition(w, position(w) + 1);
            if (w.wq)
                w.wq->MoveNext();
            if (w.rs)
                w.rs->MoveNext();
            w.UpdateDisplay();
            return true;
        }
        plat::MsgBox(QStringLiteral("This is the last question."));
        if (inMode(w, kDontTell)) {
            w.cmdCheat().setVisible(false);
            w.grp1().setVisible(true);
        }
        return false;
    case Move::Last:
        w.txtSet().setText(w.txtCount().Text());
        if (w.rs)
            w.rs->MoveLast();
        seekMarkRow(w, w.txtCount().Text());
        w.UpdateDisplay();
        return true;
    }
    return true;
}

void navigate(frmMain& w, Move move)
{
    // An empty set has no question to move to, show or speak; while a print
    // job walks the drill set, the position waits for it.
    if (emptySet(w) || plat::longJobRunning())
        return;
    w.txtAnswer().setVisible(false);
    if (w.cmdVideo().Visible()) {
        // Moving away from a video: the player's picture must not linger.
        w.Refresh();
        w.cmb1().SetFocus();
        w.cmdNext().SetFocus();
    }
    step(w, move);
    w.ProgressBar1().setValue(static_cast<int>(position(w)));

    if (move != Move::Next)
        clearChoice(w, false);
    else if (inMode(w, kTurboAnswer))
        clearChoice(w, true);   // the verdict just given stays beside the next question
    else
        w.Timer4().setMode(1);

    w.cmdTeach2().setVisible(!w.txtTeach().Text().isEmpty());
    if (speakBox(w).Value())
        w.cmdRead().Push();
    w.Canvas4().setVisible(false);
    w.cmdPicture().setVisible(!w.txtImage().Text().isEmpty());
    w.mov1().setVisible(false);
    w.cmdVideo().setVisible(!w.txtVideo().Text().isEmpty());
    if (inMode(w, kShowOnlyCorrect)) {
        w.CallAnswerShow();
    } else {
        for (const char* name : {"txtA", "txtB", "txtC", "txtD"})
            area(w, name).setVisible(true);
    }
}

} // namespace

void drill::clearChoice(frmMain& w, bool keepVerdict)
{
    plat::clearRadioGroup(w.optA());
    w.txtAnswer().setVisible(false);
    if (!keepVerdict)
        w.txtSA().setVisible(false);
    for (const char* name : {"radA", "radB", "radC", "radD"})
        canvas(w, name).setBackdrop(x_radOff());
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
    wq->Update();

    const QString id = txtIDKey().Text();
    if (data::readSessionMark(wq.get()).id != id)
        seekMarkRow(*this, id);
    lblX().setText(data::readSessionMark(wq.get()).mark);
}
