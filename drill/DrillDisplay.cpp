// The question shown: the drill set's current row copied into the drill
// window's fields, with the session mark of its position.
#include "data/DrillQueries.h"
#include "drill/DrillSupport.h"
#include "platform/Text.h"

using namespace drill;

namespace {

// The columns every drill set carries and the fields that mirror them, in
// the order they are written.
struct Mirror {
    const char* column;
    const char* control;
    bool isArea;
};
const Mirror kMirrors[] = {
    {"Question", "txtQuestion", true}, {"A", "txtA", true}, {"B", "txtB", true}, {"C", "txtC", true},
    {"D", "txtD", true}, {"Answer", "txtAnswer", false}, {"Chapter", "txtChapter", false},
    {"QNUM", "txtQNUM", false}, {"Call", "txtCall", false}, {"FF", "txtLevel", false},
    {"Memo", "txtNotes", true}, {"X", "txtX", false}, {"Elephant", "txtElephant", false},
    {"E", "txtE", false}, {"Snoop", "txtSnoop", false}, {"Remember", "txtRemember", false},
    {"Teach", "txtTeach", false}, {"Picture", "txtImage", false}, {"Video", "txtVideo", false},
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
    for (const Mirror& m : kMirrors) {
        const QString value = row ? row->Field(QLatin1String(m.column)) : QString();
        if (m.isArea)
            showText(area(*this, m.control), value);
        else
            field(*this, m.control).setText(value);
    }
    txtCount().setText(plat::Str(row ? row->RecordCount() : 0));
    CallFonts();
    lblX().setText(wq ? wq->Field(QStringLiteral("XX")) : QString());
    txtKey().setText(wq ? wq->Field(QStringLiteral("ID")) : QString());

    // Only the first display after a saved session was loaded restores its figures.
    if (plat::sameText(txtCloneTell().Text(), "Clone")) {
        txtCorrect().setText(row ? row->Field(QStringLiteral("Right")) : QString());
        txtIncorrect().setText(row ? row->Field(QStringLiteral("Wrong")) : QString());
        txtScore().setText(row ? row->Field(QStringLiteral("Score")) : QString());
        txtLastClone().setText(row ? row->Field(QStringLiteral("MarkLast")) : QString());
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
        rs->setField(QStringLiteral("XX"), lblX().Text().trimmed());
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
    while (w.rs && !w.rs->EOF_() && w.rs->Field(QStringLiteral("QNUM")) != qnum)
        w.rs->MoveNext();
    w.UpdateDisplay();
    w.setMouseCursor(plat::Cursor::Arrow);
}
