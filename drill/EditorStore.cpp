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
QString answerLetter(const frmMain& window)
{
    const QString letter = window.txtAnswer().Text().trimmed().toUpper();
    return letter.size() == 1 && letter >= QLatin1String("A") && letter <= QLatin1String("D") ? letter : QString();
}

// A number proposed for a new question; empty when none is left, which
// Save then says.
void showNumber(plat::TextField& field, const data::NewNumbers& numbers)
{
    field.setText(numbers.first ? plat::Str(*numbers.first) : QString());
}

// The shown fields a stored question takes, trimmed.
struct Source {
    data::QuestionColumn column;
    QString (*read)(const frmMain&);
};
QString question(const frmMain& window) { return window.txtQuestion().Text(); }
QString answer(const frmMain& window) { return window.txtAnswer().Text(); }
QString qnum(const frmMain& window) { return window.txtQNUM().Text(); }
QString call(const frmMain& window) { return window.txtCall().Text(); }
QString optionA(const frmMain& window) { return window.txtA().Text(); }
QString optionB(const frmMain& window) { return window.txtB().Text(); }
QString optionC(const frmMain& window) { return window.txtC().Text(); }
QString optionD(const frmMain& window) { return window.txtD().Text(); }
QString notes(const frmMain& window) { return window.txtNotes().Text(); }
QString teach(const frmMain& window) { return window.txtTeach().Text(); }
QString mark(const frmMain& window) { return window.lblX().Text(); }
QString picture(const frmMain& window) { return window.txtImage().Text(); }
QString level(const frmMain& window) { return window.txtLevel().Text(); }
QString remember(const frmMain& window) { return window.txtRemember().Text(); }

using Col = data::QuestionColumn;
// The columns of an update, in the order they are set. The chapter shown is
// the question's own: an update leaves it where it is.
const Source kUpdateColumns[] = {
    {Col::Question, question}, {Col::Answer, answer}, {Col::Qnum, qnum},     {Col::Call, call},
    {Col::A, optionA},         {Col::B, optionB},     {Col::C, optionC},     {Col::D, optionD},
    {Col::Notes, notes},       {Col::Teach, teach},   {Col::SessionMark, mark},
    {Col::Picture, picture},   {Col::Level, level},
};
// The hidden Update of the appearance panel writes these instead.
const Source kHiddenUpdateColumns[] = {
    {Col::Question, question}, {Col::Answer, answer}, {Col::Qnum, qnum},     {Col::Call, call},
    {Col::A, optionA},         {Col::B, optionB},     {Col::C, optionC},     {Col::D, optionD},
    {Col::Notes, notes},       {Col::Remember, remember},
};
// A new question: the columns Save inserts beside its chapter.
const Source kNewColumns[] = {
    {Col::Question, question}, {Col::Answer, answer}, {Col::Qnum, qnum},     {Col::Call, call},
    {Col::A, optionA},         {Col::B, optionB},     {Col::C, optionC},     {Col::D, optionD},
    {Col::Notes, notes},       {Col::Level, level},   {Col::Remember, remember},
};

template <size_t N>
data::QuestionColumns columnsOf(const frmMain& window, const Source (&sources)[N])
{
    data::QuestionColumns columns;
    for (const Source& source : sources)
        columns.emplace_back(source.column, source.read(window).trimmed());
    return columns;
}

// The one update procedure. `notes` keeps the notes for the next New. False
// when the bank refused the change (it said why).
template <size_t N>
bool storeShownQuestion(frmMain& window, const Source (&sources)[N], bool notes)
{
    const QString number = plat::Str(plat::toWhole(plat::Val(window.txtQNUM().Text())));
    const int position = plat::toWhole(plat::Val(window.txtSet().Text()));
    // A change the bank refuses (the user has been told) stays on screen,
    // and Update stays ready to store it again.
    if (drillingSavedSession(window)) {
        // The session's own copy of the question takes the fields; the
        // session stays the drill set.
        if (hasCurrentRow(window)) {
            window.rs->Edit();
            for (const auto& [column, value] : columnsOf(window, sources))
                data::assignQuestionField(*window.rs, column, value);
            if (!window.rs->Update())
                return false;
        }
        window.UpdateDisplay();
    } else {
        const qint64 questionId = shownQuestionId(window);
        if (questionId >= 0 && !data::updateQuestion(window.QZ7CD, questionId, columnsOf(window, sources)))
            return false;
        showDrillSetAt(window, questionId, position);
    }
    if (notes)
        window.txtTemp().setText(window.txtNotes().Text());
    window.lblB().setText(number);
    window.UnlockStuff();
    window.editPending = false;
    window.cmdSave2().setEnabled(false);
    window.cmdNext().setVisible(true);
    return true;
}

// The chapter a new question goes into: the one the window drills, named as
// its Chapters row names it; none when the key names no chapter, refused
// when the bank would not say.
data::ChapterLookup newQuestionChapter(const frmMain& window)
{
    const QString key = window.txtK().Text().trimmed();
    if (key.isEmpty() || isAll(key))
        return std::optional<data::ListedChapter>();
    return data::listedChapter(window.QZ7CD, key);
}

} // namespace

// A new question of the chapter shown; nothing is written until Save.
void frmMain::cmdNew_Action()
{
    // The numbers proposed are those Save will give: after the chapter's and
    // the bank's highest. Numbers the bank would not read (it said why) are
    // no numbers: the question shown stays, and New can be tried again.
    const data::ChapterLookup chapter = newQuestionChapter(*this);
    const QString name = chapter && *chapter ? (*chapter)->name() : QString();
    const data::Read<data::NewNumbers> qnum =
        chapter ? data::nextChapterNumber(QZ7CD, name) : data::Read<data::NewNumbers>();
    const data::Read<data::NewNumbers> call = qnum ? data::nextBankNumber(QZ7CD) : data::Read<data::NewNumbers>();
    if (!call)
        return;
    lblState().setText(QStringLiteral("New"));
    showOptionTexts(*this);
    cmdTeach().setVisible(false);
    cmdTeach2().setVisible(false);
    AddMode = true;
    cmdNew().setEnabled(false);
    cmdSave().setVisible(true);
    cmdSave().setEnabled(true);
    cmdDelete().setEnabled(false);
    cmdSave2().setVisible(false);
    // The attachments shown belong to the question behind: the new one has none yet.
    closeAttachmentViewers(*this);
    for (plat::TextField* name : {&txtImage(), &txtVideo()})
        name->setText(QString());
    cmdPicture().setVisible(false);
    cmdVideo().setVisible(false);
    for (plat::TextArea* text : {&txtQuestion(), &txtA(), &txtC(), &txtD(), &txtB()})
        text->setText(QString());
    txtAnswer().setText(QString());
    txtRemember().setText(QStringLiteral("R"));
    txtLevel().setText(QStringLiteral("2"));
    CallFonts();
    txtNotes().setText(txtTemp().Text());
    txtAnswer().setVisible(true);
    txtCount().setText(plat::Str(rs ? rs->RecordCount() : 0));
    showNumber(txtQNUM(), *qnum);
    showNumber(txtCall(), *call);
    txtQuestion().SetFocus();
    if (cmdCopy().Visible())
        cmdCopy().setEnabled(false);
}

// Only a new question is stored, and only into the chapter the window drills:
// the fields hold nothing else to insert.
void frmMain::cmdSave_Action()
{
    if (!AddMode)
        return;
    const QString letter = answerLetter(*this);
    if (letter.isEmpty()) {
        plat::MsgBox(QString::fromLatin1(kNoLetter));
        txtAnswer().SetFocus();
        return;
    }
    const data::ChapterLookup found = newQuestionChapter(*this);
    if (!found)
        return;   // the bank would not say, and the user has been told why
    const std::optional<data::ListedChapter>& chapter = *found;
    if (!chapter) {
        plat::MsgBox(QStringLiteral("The new question can only be stored in a chapter of the question bank, and ") +
                     txtK().Text() + QStringLiteral(" is none.  Please choose a chapter from the List Of Chapters."));
        return;
    }
    txtAnswer().setText(letter);
    txtChapter().setText(chapter->name());
    txtTemp().setText(txtNotes().Text());

    // The numbers are read when the question is stored, in the same
    // transaction, so that nothing stored meanwhile takes them too.
    qint64 storedId = -1;
    {
        data::Transaction transaction(QZ7CD);
        const data::Read<data::NewNumbers> qnum = data::nextChapterNumber(QZ7CD, chapter->name());
        const data::Read<data::NewNumbers> call = qnum ? data::nextBankNumber(QZ7CD) : data::Read<data::NewNumbers>();
        if (!qnum || !call)
            return;   // refused, and told
        if (!qnum->first || !call->first) {
            plat::MsgBox(data::noNumberLeftNotice(qnum->first ? *call : *qnum));
            return;
        }
        txtQNUM().setText(plat::Str(*qnum->first));
        txtCall().setText(plat::Str(*call->first));
        data::QuestionColumns columns = columnsOf(*this, kNewColumns);
        if (!newPicture.isEmpty())
            columns.emplace_back(Col::Picture, newPicture);
        if (!newVideo.isEmpty())
            columns.emplace_back(Col::Video, newVideo);
        storedId = data::insertQuestion(QZ7CD, *chapter, columns);
        if (storedId < 0 || !transaction.commit())
            storedId = -1;
    }
    // Refused, the bank has said why, and nothing was stored: the new
    // question waits, still new, for Save to be tried again.
    if (storedId < 0)
        return;
    lblState().setText(QStringLiteral("Unlocked"));
    cmdTeach().setVisible(true);
    cmdSpell().setVisible(true);
    const data::Read<data::RecordSet> shown = SelectChapterOrBank(txtK().Text());
    showDrillSetAt(*this, storedId, shown ? shown->RecordCount() : 1);
    recountBank(*this);

    cmdNew().setEnabled(true);
    cmdSave().setVisible(false);
    cmdSave().setEnabled(false);
    cmdDelete().setEnabled(true);
    cmdSave2().setVisible(true);
    cmdSave2().setEnabled(false);
    UnlockStuff();
    endNewQuestion(*this, storedId);
    if (cmdCopy().Visible())
        cmdCopy().setEnabled(true);
}

void frmMain::cmdSave2_Action() { storeShownQuestion(*this, kUpdateColumns, true); }

void frmMain::cmdUpdateDatabase_Action()
{
    if (storeShownQuestion(*this, kUpdateColumns, true))
        cmdLast().Push();
}

void frmMain::cmdUpdate_Action() { storeShownQuestion(*this, kHiddenUpdateColumns, false); }

// --- shared by the editor's files -------------------------------------------------

bool drill::drillingSavedSession(const frmMain& window)
{
    return data::isSavedSession(window.rs.get());
}

void drill::endNewQuestion(frmMain& window, qint64 storedId)
{
    window.AddMode = false;
    window.newPicture.clear();
    window.newVideo.clear();
    if (frmImage* image = plat::ifOpen<frmImage>())
        image->newQuestionEnded(storedId);
}

bool drill::refuseInSavedSession(const frmMain& window)
{
    if (!drillingSavedSession(window))
        return false;
    plat::MsgBox(QStringLiteral("A saved session is being drilled.  Please load a chapter to edit, add, delete or "
                                "renumber its questions."));
    return true;
}

qint64 drill::shownQuestionId(const frmMain& window)
{
    if (!hasCurrentRow(window) || drillingSavedSession(window))
        return -1;
    return data::questionId(window.rs.get());
}

void drill::showDrillSetAt(frmMain& window, qint64 questionId, int fallback)
{
    window.setMouseCursor(plat::Cursor::Wait);
    const data::Read<data::RecordSet> set = window.SelectChapterOrBank(window.txtK().Text());
    if (set) {
        window.rs = set.set();
        window.rs->MoveFirst();
        while (questionId >= 0 && !window.rs->EOF_() && data::questionId(window.rs.get()) != questionId)
            window.rs->MoveNext();
        if ((questionId < 0 || window.rs->EOF_()) && window.rs->RecordCount() > 0) {
            window.rs->MoveFirst();
            for (int row = 1; row < std::min(std::max(fallback, 1), window.rs->RecordCount()); ++row)
                window.rs->MoveNext();
        }
        window.ShowDrillSetPosition();
    }
    window.setMouseCursor(plat::Cursor::Arrow);
}

void drill::recountBank(frmMain& window)
{
    // A count the bank refused leaves the figure shown; its notice said why.
    if (const data::Read<long long> questions = data::countBank(window.QZ7CD))
        window.txtSqlCall().setText(plat::Str(*questions));
}
