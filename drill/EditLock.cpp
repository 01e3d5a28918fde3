// The edit lock: "Locked", "Unlocked" and "New" in lblState, the two layouts
// of the editor bar, what starts an edit and the level check.
#include "drill/DrillSupport.h"
#include "drill/Editor.h"
#include "platform/Menu.h"
#include "platform/Services.h"

using namespace drill;

namespace {

const char* const kDiscardNew = "The new question has not been saved yet.  Do you want to discard it?";
const char* const kSaveNew = "Do you want to save the new question now?";
const char* const kDiscardEdit = "The changes to this question have not been stored yet.  Do you want to discard them?";
const char* const kStoreEdit = "Do you want to store the changes now?";

const char* const kAllRefused =
    "You can not unlock the questions when displaying all the questions in the database.  Please select a "
    "single chapter to edit add or delete questions.";

QString state(const frmMain& window) { return window.lblState().Text(); }

// New and Delete are offered only while the label says "Unlocked", Delete
// only with a question shown to delete.
void offerNewAndDelete(frmMain& window)
{
    const bool unlocked = plat::sameText(state(window), "Unlocked");
    window.cmdNew().setEnabled(unlocked);
    window.cmdDelete().setEnabled(unlocked && hasCurrentRow(window));
}

void setEditorButtons(frmMain& window)
{
    window.cmdSave().setEnabled(false);
    window.cmdSave2().setVisible(false);
    offerNewAndDelete(window);
}

void showLockItems(frmMain& window, bool unlocked)
{
    window.QuestionsUnlockQuestions().setVisible(!unlocked);
    window.QuestionsLockQuestions().setVisible(unlocked);
}

// Both refusals come before any change, whatever the state.
bool unlockRefused(frmMain& window)
{
    if (isAll(window.txtK().Text())) {
        plat::MsgBox(QString::fromLatin1(kAllRefused));
        return true;
    }
    return refuseInSavedSession(window);
}

void setNavigation(frmMain& window, bool on)
{
    for (plat::PushButton* move :
         {&window.cmdFirst(), &window.cmdPrevious(), &window.cmdNext(), &window.cmdLast(), &window.cmdExit()})
        move->setEnabled(on);
}

// Leaving "New" drops the question being typed: the fields and buttons go
// back to the stored question the drill set stands on, so that it edits,
// updates and deletes as any other.
void dropNewQuestion(frmMain& window)
{
    if (!window.AddMode)
        return;
    endNewQuestion(window, -1);
    window.UpdateDisplay();
    closeAttachmentViewers(window);
    window.cmdTeach2().setVisible(!window.txtTeach().Text().isEmpty());
    window.cmdPicture().setVisible(!window.txtImage().Text().isEmpty());
    window.cmdVideo().setVisible(!window.txtVideo().Text().isEmpty());
    setNavigation(window, true);
    window.cmdCopy().setEnabled(true);
}

// An unsaved change of the stored question dropped: its fields show the row
// again, and the editor is as unlocking leaves it, navigation and Exit back.
void discardEdit(frmMain& window)
{
    window.editPending = false;
    window.UpdateDisplay();
    setNavigation(window, true);
    window.cmdNext().setVisible(true);
    setEditorButtons(window);
}

void unlock(frmMain& window)
{
    dropNewQuestion(window);
    setQuestionEditable(window, true);
    for (plat::PushButton* editorButton : {&window.cmdTeach(), &window.cmdSpell(), &window.cmdImage()})
        editorButton->setVisible(true);
    showLockItems(window, true);
    window.txtAnswer().setVisible(true);
    setEditorButtons(window);
    applyCopyButtonRule(window);
}

void lock(frmMain& window)
{
    setQuestionEditable(window, false);
    for (plat::PushButton* editorButton : {&window.cmdTeach(), &window.cmdSpell(), &window.cmdImage()})
        editorButton->setVisible(false);
    showLockItems(window, false);
    setEditorButtons(window);
    applyCopyButtonRule(window);
}

// What New put into the fields: anything else was typed, pasted or chosen
// for the new question.
bool newQuestionTyped(const frmMain& window)
{
    for (const plat::TextArea* text :
         {&window.txtQuestion(), &window.txtA(), &window.txtB(), &window.txtC(), &window.txtD()})
        if (!text->Text().trimmed().isEmpty())
            return true;
    return !window.txtAnswer().Text().trimmed().isEmpty() || window.txtLevel().Text().trimmed() != QLatin1String("2") ||
           window.txtNotes().Text() != window.txtTemp().Text() || !window.newPicture.isEmpty() ||
           !window.newVideo.isEmpty();
}

// A key in one of the question's fields (before the field takes it, a key
// that changes nothing too), or a change of one however it was made: the
// stored question's edit takes the editing layout, a new question's keeps
// the user on it until Save or a word to leave it. While locked nothing is
// edited.
void startEdit(frmMain& window)
{
    if (plat::sameText(state(window), "Unlocked"))
        window.LockStuff();
    if (plat::sameText(state(window), "New")) {
        setNavigation(window, false);
        window.cmdSave().setVisible(true);
        window.cmdSave().setEnabled(true);
        window.cmdSave2().setVisible(false);
    }
}

bool keyStartsEdit(frmMain& window)
{
    startEdit(window);
    return false;
}

bool isNumber(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

bool drill::editingQuestion(const frmMain& window) { return window.AddMode || window.editPending; }

bool drill::questionEditable(const frmMain& window) { return !plat::sameText(state(window), "Locked"); }

void drill::setQuestionEditable(frmMain& window, bool editable)
{
    window.lblState().setText(QLatin1String(editable ? "Unlocked" : "Locked"));
    const QuestionFields fields = questionFields(window);
    for (plat::TextArea* text : fields.texts)
        text->setReadOnly(!editable);
    for (plat::TextField* field : fields.letterAndLevel)
        field->setReadOnly(!editable);
    showOptionTexts(window);
}

// Not only keys: a paste, a cut or a clear from the Edit menu or the
// right-click menu, a drop, a spelling suggestion or the spell check's
// Change is an edit as a typed key is.
void drill::watchQuestionFields(frmMain& window)
{
    const QuestionFields fields = questionFields(window);
    for (plat::TextArea* text : fields.texts)
        text->setEditedHandler([&window] { startEdit(window); });
    for (plat::TextField* field : fields.letterAndLevel)
        field->setEditedHandler([&window] { startEdit(window); });
}

// Discard first; kept, it may be stored now; else the user stays with it.
// Storing goes through the editor's own button, whose refusals say why.
bool drill::leaveEditedQuestion(frmMain& window)
{
    if (window.AddMode) {
        if (newQuestionTyped(window) && plat::MsgBoxQuestion(QString::fromLatin1(kDiscardNew)) != plat::kYes) {
            if (plat::MsgBoxQuestion(QString::fromLatin1(kSaveNew)) != plat::kYes)
                return false;
            window.cmdSave().Push();
            return !window.AddMode;
        }
        unlock(window);
        return true;
    }
    if (!window.editPending)
        return true;
    if (plat::MsgBoxQuestion(QString::fromLatin1(kDiscardEdit)) != plat::kYes) {
        if (plat::MsgBoxQuestion(QString::fromLatin1(kStoreEdit)) != plat::kYes)
            return false;
        window.cmdSave2().setEnabled(true);
        window.cmdSave2().Push();
        return !window.editPending;
    }
    discardEdit(window);
    return true;
}

void drill::applyCopyButtonRule(frmMain& window)
{
    if (window.grpNotes().Visible())
        window.cmdCopy().setVisible(plat::sameText(state(window), "Unlocked"));
}

bool frmMain::lblState_MouseDown(int, int)
{
    if (isAll(txtK().Text())) {
        plat::MsgBox(QString::fromLatin1(kAllRefused));
        return false;
    }
    if (plat::sameText(state(*this), "Locked")) {
        if (!refuseInSavedSession(*this))
            unlock(*this);
    } else if (plat::sameText(state(*this), "Unlocked")) {
        if (leaveEditedQuestion(*this))
            lock(*this);
    }
    return false;
}

bool frmMain::QuestionsUnlockQuestions_Action()
{
    if (!unlockRefused(*this))
        unlock(*this);
    return false;
}

bool frmMain::QuestionsLockQuestions_Action()
{
    lock(*this);
    return false;
}

// Every key goes on into the field.
bool frmMain::txtQuestion_MagicSpellerTA_KeyDown(const QString&) { return keyStartsEdit(*this); }
bool frmMain::txtA_MagicSpellerTA_KeyDown(const QString&) { return keyStartsEdit(*this); }
bool frmMain::txtB_MagicSpellerTA_KeyDown(const QString&) { return keyStartsEdit(*this); }
bool frmMain::txtC_MagicSpellerTA_KeyDown(const QString&) { return keyStartsEdit(*this); }
bool frmMain::txtD_MagicSpellerTA_KeyDown(const QString&) { return keyStartsEdit(*this); }
bool frmMain::txtNotes_MagicSpellerTA_KeyDown(const QString&) { return keyStartsEdit(*this); }
bool frmMain::txtAnswer_KeyDown(const QString&) { return keyStartsEdit(*this); }
bool frmMain::txtLevel_KeyDown(const QString&) { return keyStartsEdit(*this); }

// Only the levels 1 and 2 are kept; anything else goes back to "1".
void frmMain::txtLevel_KeyUp(const QString&)
{
    auto& level = txtLevel();
    if (!isNumber(level.Text())) {
        plat::MsgBox(QStringLiteral("You must enter either 1 or 2"));
        level.setText(QStringLiteral("1"));
        return;
    }
    const char* const outOfRange = "You must enter a level of either 1 or 2.";
    if (plat::Val(level.Text()) < 1) {
        plat::MsgBox(QString::fromLatin1(outOfRange));
        level.setText(QStringLiteral("1"));
    }
    if (plat::Val(level.Text()) > 2) {
        plat::MsgBox(QString::fromLatin1(outOfRange));
        level.setText(QStringLiteral("1"));
    }
}

// The editing layout: only "Update" leads on.
void frmMain::LockStuff()
{
    editPending = true;
    cmdNew().setEnabled(false);
    cmdSave().setVisible(false);
    cmdDelete().setEnabled(false);
    cmdSave2().setVisible(true);
    cmdSave2().setEnabled(true);
    for (plat::PushButton* move : {&cmdExit(), &cmdFirst(), &cmdPrevious(), &cmdLast()})
        move->setEnabled(false);
    cmdNext().setVisible(false);
}

// After a question was stored. A store while locked (the Examforge panel's
// Add, the teach-text and picture windows) leaves the editor bar locked.
void frmMain::UnlockStuff()
{
    const bool unlocked = plat::sameText(state(*this), "Unlocked");
    cmdSave().setVisible(false);
    cmdSave().setEnabled(false);
    offerNewAndDelete(*this);
    cmdSave2().setVisible(unlocked);
    cmdSave2().setEnabled(unlocked);
    setNavigation(*this, true);
}
