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
    AreaAccessor area;     // the text area that shows it, or
    FieldAccessor field;   // the field that shows it
};
using Shown = data::QuestionShown;
using W = frmMain;
const Mirror kMirrors[] = {
    {&Shown::question, &W::txtQuestion, nullptr}, {&Shown::a, &W::txtA, nullptr},
    {&Shown::b, &W::txtB, nullptr},               {&Shown::c, &W::txtC, nullptr},
    {&Shown::d, &W::txtD, nullptr},               {&Shown::answer, nullptr, &W::txtAnswer},
    {&Shown::chapter, nullptr, &W::txtChapter},   {&Shown::qnum, nullptr, &W::txtQNUM},
    {&Shown::call, nullptr, &W::txtCall},         {&Shown::level, nullptr, &W::txtLevel},
    {&Shown::notes, &W::txtNotes, nullptr},       {&Shown::x, nullptr, &W::txtX},
    {&Shown::elephant, nullptr, &W::txtElephant}, {&Shown::e, nullptr, &W::txtE},
    {&Shown::snoop, nullptr, &W::txtSnoop},       {&Shown::remember, nullptr, &W::txtRemember},
    {&Shown::teach, nullptr, &W::txtTeach},       {&Shown::picture, nullptr, &W::txtImage},
    {&Shown::video, nullptr, &W::txtVideo},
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
        if (mirror.area)
            showText((this->*mirror.area)(), value);
        else
            (this->*mirror.field)().setText(value);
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
        if (!rs->Update())
            return;
    }
    const int call = plat::toWhole(plat::Val(txtCall().Text()));
    showChapterAt(*this, txtChapter().Text(), lblB().Text());
    lblB().setText(plat::Str(call));
}

void drill::showChapterAt(frmMain& window, const QString& chapter, const QString& qnum)
{
    // Refused (the bank said why), the drill set stays as it was.
    const data::Read<data::RecordSet> questions = data::chapterQuestions(window.QZ7CD, chapter);
    if (!questions)
        return;
    window.setMouseCursor(plat::Cursor::Wait);
    window.rs = questions.set();
    while (!window.rs->EOF_() && data::questionNumber(window.rs.get(), false) != qnum)
        window.rs->MoveNext();
    window.UpdateDisplay();
    window.setMouseCursor(plat::Cursor::Arrow);
}
