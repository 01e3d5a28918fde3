// "Commit" of the chapter-management group: renaming the chosen chapter,
// merging its questions into another chapter or copying them there, making
// a missing destination chapter on request.
#include "data/DrillQueries.h"
#include "data/ContentsQueries.h"
#include "data/EditingQueries.h"
#include "data/Transaction.h"
#include "contents/ChapterSelectionPanel.h"
#include "contents/frmContents.h"
#include "drill/Launch.h"
#include "platform/Services.h"
#include "platform/Text.h"

using contents::chosenChapter;
using contents::WaitCursor;

namespace {

const QChar CR(13);

bool answeredYes(const QString& question) { return plat::MsgBoxQuestion(question) == plat::kYes; }

// Moves every question of `source` into `destination`; the number of
// questions moved. The caller's transaction makes it all or nothing.
int moveQuestions(frmContents& window, const data::Transaction& batch, const QString& source,
                  const data::ListedChapter& destination)
{
    int moved = 0;
    window.cs = data::chapterQuestions(window.QZ7CD, source);
    for (; window.cs && !window.cs->EOF_() && batch.ok(); window.cs->MoveNext()) {
        if (data::storeQuestionChapter(window.cs, destination))
            ++moved;
    }
    return moved;
}

// An empty destination gets `emptyNotice`; one no chapter may bear is refused too.
bool refuseDestination(frmContents& window, const QString& emptyNotice)
{
    const QString destination = window.txtRename().Text();
    if (!destination.isEmpty() && !drill::refuseReservedChapterName(destination))
        return false;
    if (destination.isEmpty())
        plat::MsgBox(emptyNotice);
    window.txtRename().SetFocus();
    return true;
}

enum class Transfer { Merge, Copy };

// Makes the destination chapter with the group's own Add New Chapter and
// Save, then runs the merge or copy again, now into the chapter just made.
// Its closing notice tells what was written: the new chapter, and the
// questions only when the repeated run merged or copied some.
void createDestination(frmContents& window, Transfer transfer)
{
    const QString source = chosenChapter(window);
    const QString destination = window.txtRename().Text();

    window.cmdNew().setEnabled(true);
    window.cmdSave().setEnabled(true);
    window.cmdNew().Push();
    window.txtNewChapter().setText(destination);
    window.cmdSave().Push();
    if (plat::quitRequested())
        return;
    window.CheckList();
    if (window.txtCheck().Text().isEmpty())
        return;   // nothing was made; Save has said why

    plat::PushButton& mode = transfer == Transfer::Merge ? window.cmdMerge() : window.cmdCopy();
    mode.setEnabled(true);
    window.cmdInput().setEnabled(true);
    window.txtNewChapter().setText(source);
    mode.Push();

    const long long before = data::countChapter(window.QZ7CD, destination);
    window.cmdRename().Push();
    const bool written = data::countChapter(window.QZ7CD, destination) > before;

    QString notice = QStringLiteral(" Chapter ") + destination + QStringLiteral(" has been created.");
    if (written && transfer == Transfer::Merge)
        notice += CR + QStringLiteral("All ") + source + QStringLiteral(" questions have been merged with ") + destination
                + QStringLiteral(" questions.");
    else if (written)
        notice += CR + QStringLiteral("All ") + source + QStringLiteral(" questions have been copied to ") + destination;
    plat::MsgBox(notice);
}

void renameChapter(frmContents& window)
{
    const QString source = chosenChapter(window);
    if (source.isEmpty()) {
        plat::MsgBox(QStringLiteral("Please select a chapter on the list to rename."));
        return;
    }
    if (refuseDestination(window, QStringLiteral("Please type your new chapter name in the box.")))
        return;
    const QString destination = window.txtRename().Text();

    if (answeredYes(QStringLiteral("Do you really want to rename chapter ") + source + QStringLiteral(" to ")
                    + destination + QStringLiteral("? "))) {
        window.cmdDelete().setEnabled(true);
        window.cmdNew().setEnabled(true);
        window.cmdInput().setEnabled(true);
        window.txtRename().setVisible(false);
        window.cmdRename().setVisible(false);
        window.CheckList();
        if (plat::sameText(window.txtCheck().Text(), destination)) {
            plat::MsgBox(QStringLiteral("You have a chapter named  ") + window.txtCheck().Text()
                         + QStringLiteral(" If you would like to merge these chapters, please click on the Merge Button."));
        } else {
            // The questions and the Chapters row move together or not at all:
            // without the row there is no chapter to move them into.
            const WaitCursor busy(window);
            data::Transaction batch(window.QZ7CD);
            bool renamed = false;
            if (batch.ok()) {
                const std::optional<data::ListedChapter> chapter =
                    data::renameChapter(window.QZ7CD, source, destination);
                if (chapter)
                    moveQuestions(window, batch, source, *chapter);
                renamed = chapter && batch.commit();
            }
            // Refused, nothing was renamed: the list stays as it is.
            if (renamed)
                window.followBank(frmContents::Renamed{source, destination});
        }
    }
    window.cmdCancel().Push();
}

void mergeChapter(frmContents& window)
{
    const QString source = chosenChapter(window);
    if (source.isEmpty()) {
        plat::MsgBox(QStringLiteral("Please select a chapter from the list to move questions from"));
        return;
    }
    if (refuseDestination(window, QStringLiteral("Please type in your detination chapter.")))
        return;
    const QString destination = window.txtRename().Text();

    // Declined, nothing is merged into a name that no chapter list shows:
    // the mode stays, as for Copy.
    const data::ChapterLookup found = window.CheckList();
    if (!found.chapter) {
        if (drill::agreeToMakeChapter(destination))
            createDestination(window, Transfer::Merge);
        return;
    }
    if (answeredYes(QStringLiteral("Do you really want to merge chapter ") + source + QStringLiteral(" with ")
                    + destination + QStringLiteral("? "))) {
        const WaitCursor busy(window);
        data::Transaction batch(window.QZ7CD);
        if (batch.ok()) {
            moveQuestions(window, batch, source, *found.chapter);
            // The editor and the navigation count a chapter's questions 1 to n.
            data::renumberChapter(window.QZ7CD, found.chapter->name());
            if (batch.commit())
                window.followBank();
        }
    }
    window.cmdCancel().Push();
}

} // namespace

// The destination is typed; it is trimmed here, once, and the trimmed name
// is what every step stores, shows and looks up.
void frmContents::cmdRename_Action()
{
    contents::typedName(txtRename());
    const QString mode = lblSelect().Text();
    if (mode != QLatin1String("Copy") && contents::refuseWhileDrilled(chosenChapter(*this)))
        return;
    if (mode == QLatin1String("Copy"))
        CallCopy();
    else if (mode == QLatin1String("Rename"))
        renameChapter(*this);
    else
        mergeChapter(*this);
}

void frmContents::CallCopy()
{
    const QString source = chosenChapter(*this);
    const QString destination = txtRename().Text();
    if (!answeredYes(QStringLiteral("Are you sure you want to copy the questions from ") + source
                     + QStringLiteral(" to ") + destination + QStringLiteral("?")))
        return;
    if (source.isEmpty()) {
        plat::MsgBox(QStringLiteral("Please select a chapter on the list to copy."));
        return;
    }
    if (refuseDestination(*this, QStringLiteral("Please type in your detination chapter.")))
        return;

    const data::ChapterLookup found = CheckList();
    if (!found.chapter) {
        if (drill::agreeToMakeChapter(destination))
            createDestination(*this, Transfer::Copy);
        return;
    }

    // The select holds the source's rows as they were: the copies made while
    // walking it are not copied again, also when copying a chapter into itself.
    // The copies are made all or none: a refused write reports nothing as copied.
    int copied = 0;
    bool stored = false;
    std::optional<qint64> bankNumber;
    {
        const WaitCursor busy(*this);
        data::Transaction batch(QZ7CD);
        const bool began = batch.ok();
        rs = began ? data::chapterQuestions(QZ7CD, source) : nullptr;
        // Each copy is a question of its own in the bank, numbered after the
        // highest: saved sessions and "All" find a question by that number.
        if (rs)
            bankNumber = data::nextBankNumber(QZ7CD, std::max<qint64>(rs->RecordCount(), 1));
        for (; bankNumber && !rs->EOF_() && batch.ok(); rs->MoveNext()) {
            if (data::insertQuestionCopy(QZ7CD, *rs, (*bankNumber)++, *found.chapter))
                ++copied;
        }
        stored = bankNumber && batch.commit();
    }
    if (rs && !bankNumber)
        plat::MsgBox(data::noNumberLeftNotice());
    if (!stored) {
        cmdCancel().Push();
        return;
    }
    followBank();
    if (copied > 0)
        plat::MsgBox(QStringLiteral("Mission Accomplished") + CR + QStringLiteral("All questions have been copied from ")
                     + source + QStringLiteral(" to ") + destination + QStringLiteral("."));
    else
        plat::MsgBox(QStringLiteral("There are no questions in ") + source + QStringLiteral(" to copy."));
    cmdCancel().Push();
}
