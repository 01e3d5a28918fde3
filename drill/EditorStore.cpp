// The editor bar's storing: New and Save of a new question, and the one
// update procedure behind "Update", "Update Database" and the hidden Update.
#include "data/ContentsQueries.h"
#include "data/DrillQueries.h"
#include "data/EditingQueries.h"
#include "data/Transaction.h"
#include "drill/DrillSupport.h"
#include "drill/Editor.h"
#include "drill/frmImage.h"
#include "platform/Services.h"

#include <algorithm>

using namespace drill;

namespace {

const char* const kNoLetter = "Please enter a letter answer in the answer box.";

// The correct answer as stored: one of A to D, or empty when the box holds
// anything else.
QString answerLetter(const frmMain& w)
{
    const QString letter = w.txtAnswer().Text().trimmed().toUpper();
    return letter.size() == 1 && letter >= QLatin1String("A") && letter <= QLatin1String("D") ? letter : QString();
}

// The shown fields a stored question takes, trimmed.
struct Source {
    data::QuestionColumn column;
    QString (*read)(const frmMain&);
};
QString question(const frmMain& w) { return w.txtQuestion().Text(); }
QString answer(const frmMain& w) { return w.txtAnswer().Text(); }
QString qnum(const frmMain& w) { return w.txtQNUM().Text(); }
QString call(const frmMain& w) { return w.txtCall().Text(); }
QString a(const frmMain& w) { return w.txtA().Text(); }
QString b(const frmMain& w) { return w.txtB().Text(); }
QString c(const frmMain& w) { return w.txtC().Text(); }
QString d(const frmMain& w) { return w.txtD().Text(); }
QString chapter(const frmMain& w) { return w.txtChapter().Text(); }
QString notes(const frmMain& w) { return w.txtNotes().Text(); }
QString teach(const frmMain& w) { return w.txtTeach().Text(); }
QString mark(const frmMain& w) { return w.lblX().Text(); }
QString picture(const frmMain& w) { return w.txtImage().Text(); }
QString level(const frmMain& w) { return w.txtLevel().Text(); }
QString remember(const frmMain& w) { return w.txtRemember().Text(); }

using Col = data::QuestionColumn;
// The columns of an update, in the order they are set.
const Source kUpdateColumns[] = {
    {Col::Question, question}, {Col::Answer, answer}, {Col::Qnum, qnum},          {Col::Call, call},
    {Col::A, a},               {Col::B, b},           {Col::C, c},                {Col::D, d},
    {Col::Chapter, chapter},   {Col::Notes, notes},   {Col::Teach, teach},        {Col::SessionMark, mark},
    {Col::Picture, picture},   {Col::Level, level},
};
// The hidden Update of the appearance panel writes these instead.
const Source kHiddenUpdateColumns[] = {
    {Col::Question, question}, {Col::Answer, answer}, {Col::Qnum, qnum},   {Col::Call, call},
    {Col::A, a},               {Col::B, b},           {Col::C, c},         {Col::D, d},
    {Col::Chapter, chapter},   {Col::Notes, notes},   {Col::Remember, remember},
};
// A new question: the columns Save inserts.
const Source kNewColumns[] = {
    {Col::Question, question}, {Col::Answer, answer}, {Col::Qnum, qnum},   {Col::Call, call},
    {Col::A, a},               {Col::B, b},           {Col::C, c},         {Col::D, d},
    {Col::Chapter, chapter},   {Col::Notes, notes},   {Col::Level, level}, {Col::Remember, remember},
};

template <size_t N>
data::QuestionColumns columnsOf(const frmMain& w, const Source (&sources)[N])
{
    data::QuestionColumns columns;
    for (const Source& s : sources)
        columns.emplace_back(s.column, s.read(w).trimmed());
    return columns;
}

// The one update procedure. `notes` keeps the notes for the next New.
template <size_t N>
void storeShownQuestion(frmMain& w, const Source (&sources)[N], bool notes)
{
    // While a new question is typed the fields hold it, not the question
    // the drill set stands on: writing them there would destroy that one.
    if (w.AddMode) {
        plat::MsgBox(QStringLiteral("The new question has not been saved yet.  Press Save to store it first."));
        return;
    }
    if (notes)
        w.txtTemp().setText(w.txtNotes().Text());
    const QString number = plat::Str(plat::toWhole(plat::Val(w.txtQNUM().Text())));
    w.lblB().setText(number);
    const int position = plat::toWhole(plat::Val(w.txtSet().Text()));
    if (drillingSavedSession(w)) {
        // The session's own copy of the question takes the fields; the
        // session stays the drill set.
        if (hasCurrentRow(w)) {
            w.rs->Edit();
            for (const auto& [column, value] : columnsOf(w, sources))
                data::assignQuestionField(*w.rs, column, value);
            w.rs->Update();
        }
        w.UpdateDisplay();
    } else {
        const qint64 id = shownQuestionId(w);
        if (id >= 0)
            data::updateQuestion(w.QZ7CD, id, columnsOf(w, sources));
        showDrillSetAt(w, id, position);
    }
    w.lblB().setText(number);
    w.UnlockStuff();
    w.cmdSave2().setEnabled(false);
    w.cmdNext().setVisible(true);
}

} // namespace

// A new question of the chapter shown; nothing is written until Save.
void frmMain::cmdNew_Action()
{
    lblState().setText(QStringLiteral("New"));
    cmdTeach().setVisible(false);
    cmdTeach2().setVisible(false);
    AddMode = true;
    cmdNew().setEnabled(false);
    cmdSave().setVisible(true);
    cmdSave().setEnabled(true);
    cmdDelete().setEnabled(false);
    cmdSave2().setVisible(false);
    for (plat::TextArea* a : {&txtQuestion(), &txtA(), &txtC(), &txtD(), &txtB()})
        a->setText(QString());
    txtAnswer().setText(QString());
    txtRemember().setText(QStringLiteral("R"));
    txtLevel().setText(QStringLiteral("2"));
    CallFonts();
    txtNotes().setText(txtTemp().Text());
    txtAnswer().setVisible(true);
    txtCount().setText(plat::Str(rs ? rs->RecordCount() : 0));
    // The numbers proposed are those Save will give: after the chapter's
    // and the bank's highest.
    const QString chapter = txtChapter().Text().trimmed();
    txtQNUM().setText(plat::Str(data::nextChapterNumber(QZ7CD, chapter)));
    txtCall().setText(plat::Str(data::nextBankNumber(QZ7CD)));
    txtQuestion().SetFocus();
    if (cmdCopy().Visible())
        cmdCopy().setEnabled(false);
}

void frmMain::cmdSave_Action()
{
    const QString letter = answerLetter(*this);
    if (letter.isEmpty()) {
        plat::MsgBox(QString::fromLatin1(kNoLetter));
        txtAnswer().SetFocus();
        return;
    }
    txtAnswer().setText(letter);
    txtTemp().setText(txtNotes().Text());
    lblState().setText(QStringLiteral("Unlocked"));
    cmdTeach().setVisible(true);
    cmdSpell().setVisible(true);

    // The numbers are read when the question is stored, in the same
    // transaction, so that nothing stored meanwhile takes them too.
    qint64 id = -1;
    {
        data::Transaction tx(QZ7CD);
        const QString chapter = txtChapter().Text().trimmed();
        txtQNUM().setText(plat::Str(data::nextChapterNumber(QZ7CD, chapter)));
        txtCall().setText(plat::Str(data::nextBankNumber(QZ7CD)));
        data::QuestionColumns columns = columnsOf(*this, kNewColumns);
        if (!newPicture.isEmpty())
            columns.emplace_back(Col::Picture, newPicture);
        if (!newVideo.isEmpty())
            columns.emplace_back(Col::Video, newVideo);
        id = data::insertQuestion(QZ7CD, columns);
        if (id < 0 || !tx.commit())
            id = -1;
    }
    if (id < 0) {
        plat::MsgBox(QStringLiteral("The question could not be stored."));
        return;
    }
    rs = SelectChapterOrBank(txtK().Text());
    showDrillSetAt(*this, id, rs ? rs->RecordCount() : 1);
    recountBank(*this);

    cmdNew().setEnabled(true);
    cmdSave().setVisible(false);
    cmdSave().setEnabled(false);
    cmdDelete().setEnabled(true);
    cmdSave2().setVisible(true);
    cmdSave2().setEnabled(false);
    UnlockStuff();
    endNewQuestion(*this, id);
    if (cmdCopy().Visible())
        cmdCopy().setEnabled(true);
}

void frmMain::cmdSave2_Action() { storeShownQuestion(*this, kUpdateColumns, true); }

void frmMain::cmdUpdateDatabase_Action()
{
    const bool refused = AddMode;
    storeShownQuestion(*this, kUpdateColumns, true);
    if (!refused)
        push(QStringLiteral("cmdLast"));
}

void frmMain::cmdUpdate_Action() { storeShownQuestion(*this, kHiddenUpdateColumns, false); }

// --- shared by the editor's files -------------------------------------------------

bool drill::drillingSavedSession(const frmMain& w)
{
    return data::isSavedSession(w.rs.get());
}

void drill::endNewQuestion(frmMain& w, qint64 storedId)
{
    w.AddMode = false;
    w.newPicture.clear();
    w.newVideo.clear();
    if (frmImage* image = plat::ifOpen<frmImage>())
        image->newQuestionEnded(storedId);
}

bool drill::refuseInSavedSession(const frmMain& w)
{
    if (!drillingSavedSession(w))
        return false;
    plat::MsgBox(QStringLiteral("A saved session is being drilled.  Please load a chapter to edit, add, delete or "
                                "renumber its questions."));
    return true;
}

qint64 drill::shownQuestionId(const frmMain& w)
{
    if (!hasCurrentRow(w) || drillingSavedSession(w))
        return -1;
    return data::questionId(w.rs.get());
}

void drill::showDrillSetAt(frmMain& w, qint64 id, int fallback)
{
    w.setMouseCursor(plat::Cursor::Wait);
    data::RecordSetPtr set = w.SelectChapterOrBank(w.txtK().Text());
    if (set) {
        w.rs = set;
        w.rs->MoveFirst();
        while (id >= 0 && !w.rs->EOF_() && data::questionId(w.rs.get()) != id)
            w.rs->MoveNext();
        if ((id < 0 || w.rs->EOF_()) && w.rs->RecordCount() > 0) {
            w.rs->MoveFirst();
            for (int k = 1; k < std::min(std::max(fallback, 1), w.rs->RecordCount()); ++k)
                w.rs->MoveNext();
        }
        w.ShowDrillSetPosition();
    }
    w.setMouseCursor(plat::Cursor::Arrow);
}

void drill::recountBank(frmMain& w)
{
    w.txtSqlCall().setText(plat::Str(data::countBank(w.QZ7CD)));
}
