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
using Shown = data::QuestionShown;
const Mirror kMirrors[] = {
    {&Shown::question, "txtQuestion", true}, {&Shown::a, "txtA", true},
    {&Shown::b, "txtB", true},               {&Shown::c, "txtC", true},
    {&Shown::d, "txtD", true},               {&Shown::answer, "txtAnswer", false},
    {&Shown::chapter, "txtChapter", false},  {&Shown::qnum, "txtQNUM", false},
    {&Shown::call, "txtCall", false},        {&Shown::level, "txtLevel", false},
    {&Shown::notes, "txtNotes", true},       {&Shown::x, "txtX", false},
    {&Shown::elephant, "txtElephant", false}, {&Shown::e, "txtE", false},
    {&Shown::snoop, "txtSnoop", false},      {&Shown::remember, "txtRemember", false},
    {&Shown::teach, "txtTeach", false},      {&Shown::picture, "txtImage", false},
    {&Shown::video, "txtVideo", false},
};

// Setting a text area anew re-lays it out and re-checks its spelling; a
// display that changes nothing there costs nothing.
void showText(plat::TextArea& textArea, const QString& text)
{
    if (textArea.Text() != text)
        textArea.setText(text);
}

} // namespace

void frmMain::UpdateDisplay()
{
    const data::RecordSet* row = rs.get();
    const data::QuestionShown shown = data::readQuestionShown(row);
    for (const Mirror& mirror : kMirrors) {
        const QString& value = shown.*mirror.text;
        if (mirror.isArea)
            showText(area(*this, mirror.control), value);
        else
            field(*this, mirror.control).setText(value);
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

void drill::showChapterAt(frmMain& window, const QString& chapter, const QString& qnum)
{
    window.setMouseCursor(plat::Cursor::Wait);
    window.rs = data::chapterQuestions(window.QZ7CD, chapter);
    while (window.rs && !window.rs->EOF_() && data::questionNumber(window.rs.get(), false) != qnum)
        window.rs->MoveNext();
    window.UpdateDisplay();
    window.setMouseCursor(plat::Cursor::Arrow);
}
