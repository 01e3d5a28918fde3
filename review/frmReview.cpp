// The chapter review window's handlers: the entries listed at opening, shown
// on a list choice, added, changed and deleted by their identity, read aloud,
// and leaving (by Exit or the close box) back to the contents window.
#include "data/Bank.h"
#include "data/ReviewQueries.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "review/frmReview.h"

namespace {

void stopSpeech() { plat::Speak(QStringLiteral(" "), true); }

const QString kNew = QStringLiteral("New");

} // namespace

void frmReview::Event_Open()
{
    if (!data::connectBank(QZ7CD)) {
        Close();
        return;
    }
    txtDef().setReadOnly(false);
    txtTerm().setReadOnly(false);
    // Entries the bank would not give (it said why) are no empty review.
    const data::Read<data::RecordSet> entries = data::reviewEntries(QZ7CD);
    if (!entries) {
        Close();
        return;
    }
    rs = entries.set();
    for (; !rs->EOF_(); rs->MoveNext()) {
        List1().AddRow(data::readReviewEntry(rs.get()).title);
        rowIds_.push_back(rs->rowId());
    }
    rs->MoveFirst();
    UpDateDisplay();
    recount();
}

void frmReview::UpDateDisplay()
{
    const auto [title, text] = data::readReviewEntry(rs.get());
    txtTerm().setText(title);
    txtDef().setText(text);
    lblTerm().setText(title);
    lblDef().setText(text);
}

std::int64_t frmReview::rowEntry(int row) const
{
    return row >= 0 && row < static_cast<int>(rowIds_.size()) ? rowIds_[row] : 0;
}

int frmReview::rowOf(std::int64_t id) const
{
    for (int row = 0; row < static_cast<int>(rowIds_.size()); ++row)
        if (rowIds_[row] == id)
            return row;
    return -1;
}

bool frmReview::newMode() const { return txtLook().Text() == kNew; }

void frmReview::recount()
{
    // A count the bank refused leaves the figure shown; its notice said why.
    if (const data::Read<long long> entries = data::countReviewEntries(QZ7CD))
        txtCount().setText(plat::Str(*entries));
}

void frmReview::disableWithoutEntry()
{
    if (shownEntry() != 0)
        return;
    cmdDelete().setEnabled(false);
    if (!newMode())
        cmdSave().setEnabled(false);
}

// A choice in the list ends "New" mode and shows the entry the row stands for.
void frmReview::List1_Change()
{
    if (quietList_)
        return;
    // Refused (the bank said why), the list goes back to the entry on show.
    const auto putBack = [this] {
        quietList_ = true;
        List1().setListIndex(rowOf(shownEntry()));
        quietList_ = false;
    };
    if (!data::connectBank(QZ7CD))
        return putBack();
    const std::int64_t id = rowEntry(List1().ListIndex());
    data::RecordSetPtr entry;
    if (id) {
        const data::Read<data::RecordSet> read = data::reviewEntry(QZ7CD, id);
        if (!read)
            return putBack();
        entry = read.set();
    }
    cmdDelete().setEnabled(true);
    txtK().setText(List1().Text());
    txtLook().setText(QString());
    rs = std::move(entry);
    UpDateDisplay();
    disableWithoutEntry();
}

void frmReview::txtTerm_KeyUp(const QString&) { lblTerm().setText(txtTerm().Text()); }

void frmReview::txtDef_KeyUp(const QString&)
{
    lblDef().setText(txtDef().Text());
    cmdNew().setEnabled(false);
    cmdSave().setEnabled(true);
    cmdDelete().setEnabled(false);
    disableWithoutEntry();
}

bool frmReview::GroupBox1_KeyDown(const QString&) { return false; }

void frmReview::cmdUnlock_Action()
{
    const bool unlocking = cmdUnlock().Caption() == QLatin1String("Unlock");
    txtTerm().setReadOnly(!unlocking);
    txtDef().setReadOnly(!unlocking);
    cmdUnlock().setCaption(unlocking ? QStringLiteral("Lock") : QStringLiteral("Unlock"));
    for (plat::PushButton* button : {&cmdNew(), &cmdDelete(), &cmdSave()})
        button->setEnabled(unlocking);
    disableWithoutEntry();
}

// The fields empty for a new entry; the stored one is no longer on show.
void frmReview::cmdNew_Action()
{
    cmdNew().setEnabled(false);
    cmdSave().setEnabled(true);
    cmdDelete().setEnabled(false);
    txtTerm().SetFocus();
    for (plat::TextArea* field : {static_cast<plat::TextArea*>(&txtTerm()), static_cast<plat::TextArea*>(&txtDef())})
        field->setText(QString());
    lblTerm().setText(QString());
    lblDef().setText(QString());
    txtLook().setText(kNew);
    rs = nullptr;
}

// "New" mode inserts and ends; otherwise the entry on show takes the fields.
// Either way the list row shows the title as stored.
void frmReview::cmdSave_Action()
{
    const QString title = txtTerm().Text().trimmed();
    const QString text = txtDef().Text().trimmed();
    if (newMode()) {
        const std::int64_t id = data::insertReviewEntry(QZ7CD, title, text);
        txtLook().setText(QString());
        if (id) {
            List1().AddRow(title);
            rowIds_.push_back(id);
            if (const data::Read<data::RecordSet> entry = data::reviewEntry(QZ7CD, id))
                rs = entry.set();
        }
        cmdSave().setEnabled(false);
        cmdNew().setEnabled(true);
        cmdDelete().setEnabled(true);
        recount();
    } else if (const std::int64_t id = shownEntry()) {
        cmdSave().setEnabled(false);
        cmdNew().setEnabled(true);
        cmdDelete().setEnabled(true);
        if (data::updateReviewEntry(QZ7CD, id, title, text))
            List1().setCell(rowOf(id), 0, title);
        if (const data::Read<data::RecordSet> entry = data::reviewEntry(QZ7CD, id))
            rs = entry.set();
    }
    disableWithoutEntry();
}

// Removes the entry on show and its own list row; the fields keep its texts.
void frmReview::cmdDelete_Action()
{
    const std::int64_t id = shownEntry();
    if (!id)
        return;
    const QString question =
        QStringLiteral("Do you really want to delete definition ") + txtTerm().Text() + QStringLiteral("? ");
    if (plat::MsgBoxQuestion(question) != plat::kYes)
        return;
    if (data::deleteReviewEntry(QZ7CD, id)) {
        const int row = rowOf(id);
        quietList_ = true;
        List1().RemoveRow(row);
        quietList_ = false;
        rowIds_.erase(rowIds_.begin() + row);
    }
    rs = nullptr;
    recount();
    cmdDelete().setEnabled(false);
    disableWithoutEntry();
}

void frmReview::PushButton1_Action() { txtDef().Paste(); }

void frmReview::cmdRead_Action()
{
    stopSpeech();
    plat::Speak(txtTerm().Text() + QStringLiteral(" !"), false);
    plat::Speak(txtDef().Text() + QStringLiteral(" ."), false);
}

void frmReview::cmdExit_Action() { Close(); }

// Exit and the close box alike: the contents window hid when this one came
// up, and without it on screen the program could not go on.
void frmReview::Event_Close()
{
    stopSpeech();
    if (afterClose)
        afterClose();
}
