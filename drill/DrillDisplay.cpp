// The question shown: the drill set's current row copied into the drill
// window's fields, with the session mark of its position.
#include "data/DrillQueries.h"
#include "drill/DrillSupport.h"
#include "platform/Text.h"

using namespace drill;

namespace {

// The texts every drill set carries and the fields that mirror them, in
// the order they are written.
struct Mirror {
    QString data::QuestionShown::*text;
    const char* control;
    bool isArea;
};
using Q = data::QuestionShown;
const Mirror kMirrors[] = {
    {&Q::question, "txtQuestion", true}, {&Q::a, "txtA", true}, {&Q::b, "txtB", true}, {&Q::c, "txtC", true},
    {&Q::d, "txtD", true}, {&Q::answer, "txtAnswer", false}, {&Q::chapter, "txtChapter", false},
    {&Q::qnum, "txtQNUM", false}, {&Q::call, "txtCall", false}, {&Q::level, "txtLevel", false},
    {&Q::notes, "txtNotes", true}, {&Q::x, "txtX", false}, {&Q::elephant, "txtElephant", false},
    {&Q::e, "txtE", false}, {&Q::snoop, "txtSnoop", false}, {&Q::remember, "txtRemember", false},
    {&Q::teach, "txtTeach", false}, {&Q::picture, "txtImage", false}, {&Q::video, "txtVideo", false},
};

// Setting a text area anew re-lays it out and re-checks its spelling; a
// display that changes nothing there costs nothing.
void showText(plat::TextArea& a, const QString& text)
{
    if (a.Text() != text)
        a.setText(text);
}

} // namespace

void frmMain::UpdateDisplay()
{
    const data::RecordSet* row = rs.get();
    const data::QuestionShown shown = data::readQuestionShown(row);
    for (const Mirror& m : kMirrors) {
        const QString& value = shown.*m.text;
        if (m.isArea)
            showText(area(*this, m.control), value);
        else
            field(*this, m.control).setText(value);
    }
    txtCount().setText(plat::Str(row ? row->RecordCount() : 0));
    CallFonts();
    const data::SessionMark mark = data::readSessionMark(wq.get());
    lblX().setText(mark.mark);
    txtKey().setText(mark.id);

    // Only the first display after a saved session was loaded restores its figures.
    if (plat::sameText(txtCloneTell().Text(), "Clone")) {
        const data::SavedSessionRow saved = data::readSavedSessionRow(row);
        txtCorrect().setText(saved.right);
        txtIncorrect().setText(saved.wrong);
        txtScore().setText(saved.score);
        txtLastClone().setText(saved.markLast);
    }
    txtCloneTell().setText(QString());
}

// Marks the shown question's XX and shows it again from a fresh read of its
// chapter. Nothing calls it.
void frmMain::UpDateXX()
{
    lblB().setText(plat::Str(plat::toWhole(plat::Val(txtQNUM().Text()))));
    if (hasCurrentRow(*this)) {
        rs->Edit();
        lblX().setText(QStringLiteral("X"));
        data::assignSessionMark(*rs, lblX().Text().trimmed());
        rs->Update();
    }
    const int call = plat::toWhole(plat::Val(txtCall().Text()));
    showChapterAt(*this, txtChapter().Text(), lblB().Text());
    lblB().setText(plat::Str(call));
}

void drill::showChapterAt(frmMain& w, const QString& chapter, const QString& qnum)
{
    w.setMouseCursor(plat::Cursor::Wait);
    w.rs = data::chapterQuestions(w.QZ7CD, chapter);
    while (w.rs && !w.rs->EOF_() && data::questionNumber(w.rs.get(), false) != qnum)
        w.rs->MoveNext();
    w.UpdateDisplay();
    w.setMouseCursor(plat::Cursor::Arrow);
}
