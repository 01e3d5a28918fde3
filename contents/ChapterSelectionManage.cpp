// The chapter-management group ("Examforge Upgrade Module"): adding and
// deleting chapters, the choice of a mode for Commit, and the chapter list
// it reloads.
#include "data/ContentsQueries.h"
#include "data/DrillQueries.h"
#include "contents/ChapterSelectionPanel.h"
#include "contents/frmContents.h"
#include "data/Bank.h"
#include "data/Transaction.h"
#include "drill/Launch.h"
#include "platform/Services.h"
#include "platform/Text.h"

#include <QSignalBlocker>
#include <QTreeWidget>

namespace contents {

bool isAllKey(const QString& key)
{
    return plat::sameText(key, "All");
}

QString chosenChapter(const frmContents& window)
{
    return window.List1().Text();
}

bool refuseWhileDrilled(const QString& chapter)
{
    if (chapter.isEmpty())
        return false;
    // The bank would not say (and has said why): the command is not done.
    const std::optional<bool> drilled = drill::drills(chapter);
    if (!drilled)
        return true;
    if (!*drilled)
        return false;
    plat::MsgBox(QStringLiteral("The chapter ") + chapter
                 + QStringLiteral(" is being drilled.  Please leave the drill window with Exit first, then delete, "
                                  "rename or merge the chapter."));
    return true;
}

QString typedName(plat::TextField& field)
{
    field.setText(field.Text().trimmed());
    return field.Text();
}

} // namespace contents

void frmContents::cmdNew_Action()
{
    txtNewChapter().setText(QString());
    txtNewChapter().setEnabled(true);
    cmdNew().setEnabled(false);
    cmdSave().setEnabled(true);
    cmdDelete().setEnabled(false);
    txtNewChapter().SetFocus();
    lblSource().setText(QStringLiteral("Enter New Chapter Name Below"));
}

// A chapter's name is its key: an empty one names nothing, and one that
// differs from another only in letter case would share its questions.
void frmContents::cmdSave_Action()
{
    const QString name = contents::typedName(txtNewChapter());
    if (name.isEmpty()) {
        plat::MsgBox(QStringLiteral("Please type your new chapter name in the box."));
        txtNewChapter().SetFocus();
        return;
    }
    if (drill::refuseReservedChapterName(name)) {
        txtNewChapter().SetFocus();
        return;
    }
    const data::ChapterLookup existing = data::listedChapter(QZ7CD, name);
    if (!existing)
        return;   // the bank would not say whether the name is taken, and has said why
    if (*existing) {
        plat::MsgBox(QStringLiteral("You already have a chapter named ") + (*existing)->name()
                     + QStringLiteral("."));
        txtNewChapter().SetFocus();
        return;
    }

    // The old connection's record sets go before it does.
    rs.reset();
    cs.reset();
    if (!data::connectBank(QZ7CD))
        return;
    if (!data::makeChapter(QZ7CD, name))
        return;   // the bank refused it and the user has been told: no chapter is listed

    cmdSave().setEnabled(false);
    cmdNew().setEnabled(true);
    cmdDelete().setEnabled(true);
    followBank();
}

// Everything goes by the chapter chosen in the list, the one the question
// names: its questions, its Chapters row and its row of the list.
void frmContents::cmdDelete_Action()
{
    const int row = List1().ListIndex();
    const QString chapter = contents::chosenChapter(*this);
    if (row < 0) {
        plat::MsgBox(QStringLiteral("Please select a chapter on the list to delete."));
        return;
    }
    if (contents::refuseWhileDrilled(chapter))
        return;
    if (plat::MsgBoxQuestion(QStringLiteral("Do you really want to delete chapter ") + chapter
                             + QStringLiteral("? This process will remove not only the chapter, but all the questions "
                                              "associated with this chapter.  This process cannot be undone.")) != plat::kYes)
        return;

    // The chapter goes whole or not at all. A deleted row leaves the set:
    // the next one becomes the current row.
    {
        const contents::WaitCursor busy(*this);
        data::Transaction batch(QZ7CD);
        if (!batch.ok())
            return;
        // Rows the bank would not give (it said why) fail the step.
        const data::Read<data::RecordSet> questions = data::chapterQuestions(QZ7CD, chapter);
        const data::Read<data::RecordSet> row = questions ? data::chapterByName(QZ7CD, chapter) : data::Read<data::RecordSet>();
        if (!row) {
            data::partOfStep(QZ7CD, false);
        } else {
            cs = questions.set();
            while (!cs->EOF_() && batch.ok()) {
                if (!cs->DeleteRecord())
                    cs->MoveNext();
            }
            rs = row.set();
            if (!rs->EOF_())
                data::partOfStep(*rs, rs->DeleteRecord());
        }
        if (!batch.commit())
            return;   // nothing was deleted, and the list still shows the chapter
    }

    cmdDelete().setEnabled(false);
    followBank();
}

namespace {

void chooseMode(frmContents& window, const QString& mode)
{
    window.lblSelect().setText(mode);
    window.lblSource().setText(QStringLiteral("Source Chapter"));
    window.txtRename().setVisible(true);
    window.txtRename().SetFocus();
    window.lblDes().setVisible(true);
    window.cmdRename().setVisible(true);
    window.cmdRename().setEnabled(true);
    for (plat::PushButton* button :
         {&window.cmdDelete(), &window.cmdNew(), &window.cmdInput(), &window.cmdMerge(), &window.cmdCopy()})
        button->setEnabled(false);
}

} // namespace

void frmContents::cmdInput_Action() { chooseMode(*this, QStringLiteral("Rename")); }
void frmContents::cmdMerge_Action() { chooseMode(*this, QStringLiteral("Merge")); }
void frmContents::cmdCopy_Action() { chooseMode(*this, QStringLiteral("Copy")); }

void frmContents::cmdCancel_Action()
{
    for (plat::PushButton* button : {&cmdNew(), &cmdDelete(), &cmdInput(), &cmdMerge(), &cmdCopy()})
        button->setEnabled(true);
    txtRename().setText(QString());
    txtRename().setVisible(false);
    lblDes().setVisible(false);
    cmdRename().setVisible(false);
    lblSelect().setText(QString());
    lblSource().setText(QStringLiteral("Source"));
    List1().SetFocus();
}

// Refilling the list chooses no chapter: the key, the statistics and the
// fields stay as they are. A bank that cannot be read (the user has been
// told) leaves the list as it was.
void frmContents::LoadList()
{
    const QSignalBlocker quiet(List1().tree());
    const data::Read<data::RecordSet> chapters = data::chapterList(QZ7CD);
    if (!chapters)
        return;
    rs = chapters.set();
    List1().DeleteAllRows();
    for (; !rs->EOF_(); rs->MoveNext())
        List1().AddRow(data::chapterName(rs.get()));
}

data::ChapterLookup frmContents::CheckList()
{
    data::ChapterLookup found = data::listedChapter(QZ7CD, txtRename().Text().trimmed());
    txtCheck().setText(found && *found ? (*found)->name() : QString());
    return found;
}

// The list is read again and keeps the chosen row while its chapter is
// listed. A field naming a chapter no longer listed names none, as when no
// chapter is chosen; a new chapter's name being typed (Save pending) and the
// whole bank's key stay. A bank that cannot be read (the user has been told)
// leaves the fields as they are.
void frmContents::followBank(const std::optional<Renamed>& renamed)
{
    const QString chosen = List1().ListIndex() >= 0 ? List1().Text() : QString();
    LoadList();
    {
        const QSignalBlocker quiet(List1().tree());
        int row = -1;
        for (int i = 0; i < List1().ListCount() && row < 0 && !chosen.isEmpty(); ++i)
            if (List1().List(i) == chosen)
                row = i;
        List1().setListIndex(row);
    }

    for (plat::TextField* field : {&txtChapter(), &txtNewChapter(), &txtK()}) {
        const QString shown = field->Text();
        const bool key = field != &txtNewChapter();
        if (shown.isEmpty() || (key && contents::isAllKey(shown)) || (!key && cmdSave().Enabled()))
            continue;
        if (renamed && plat::sameText(shown, renamed->from)) {
            field->setText(renamed->to);
            continue;
        }
        const data::ChapterLookup found = data::listedChapter(QZ7CD, shown);
        if (!found)
            return;
        if (!*found)
            field->setText(QString());
    }
    cmdLoadChapter().setEnabled(!contents::isAllKey(txtChapter().Text()));
    // Hidden behind the drill window, the statistics wait until it is shown.
    if (isVisible())
        cmdGet().Push();
    else
        waitWithStatistics();
    GetLastScore();
}
