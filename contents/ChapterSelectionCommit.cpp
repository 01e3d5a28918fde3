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

bool agreeToCopy(const QString& source, const QString& destination)
{
    return answeredYes(QStringLiteral("Are you sure you want to copy the questions from ") + source
                       + QStringLiteral(" to ") + destination + QStringLiteral("?"));
}

bool agreeToMerge(const QString& source, const QString& destination)
{
    return answeredYes(QStringLiteral("Do you really want to merge chapter ") + source + QStringLiteral(" with ")
                       + destination + QStringLiteral("? "));
}

// Moves every question of `source` into `destination`; the number of
// questions moved. The caller's transaction makes it all or nothing.
int moveQuestions(frmContents& window, const data::Transaction& batch, const QString& source,
                  const data::ListedChapter& destination)
{
    int moved = 0;
    // Questions the bank would not give (it said why) fail the step: no
    // chapter is renamed or merged without them.
    const data::Read<data::RecordSet> questions = data::chapterQuestions(window.QZ7CD, source);
    if (!questions) {
        data::partOfStep(window.QZ7CD, false);
        return 0;
    }
    window.cs = questions.set();
    for (; !window.cs->EOF_() && batch.ok(); window.cs->MoveNext()) {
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

// Copies every question of `source` into `destination`, each numbered after
// the bank's highest: saved sessions and "All" find a question by that
// number. The number copied; nothing when the bank refused the read (it said
// why) or has no numbers left (`noNumber` then holds what to tell, once the
// transaction is over). The caller's transaction makes it all or nothing. The
// select holds the source's rows as they were: the copies made while walking
// it are not copied again, also when copying a chapter into itself.
std::optional<int> copyQuestions(frmContents& window, const data::Transaction& batch, const QString& source,
                                 const data::ListedChapter& destination, QString& noNumber)
{
    const data::Read<data::RecordSet> questions = data::chapterQuestions(window.QZ7CD, source);
    if (!questions)
        return std::nullopt;
    window.rs = questions.set();
    const data::Read<data::NewNumbers> numbers =
        data::nextBankNumber(window.QZ7CD, std::max<qint64>(window.rs->RecordCount(), 1));
    if (!numbers)
        return std::nullopt;
    if (!numbers->first) {
        noNumber = data::noNumberLeftNotice(*numbers);
        return std::nullopt;
    }
    qint64 bankNumber = *numbers->first;
    int copied = 0;
    for (; !window.rs->EOF_() && batch.ok(); window.rs->MoveNext()) {
        if (data::insertQuestionCopy(window.QZ7CD, *window.rs, bankNumber++, destination))
            ++copied;
    }
    return copied;
}

void tellCopied(const QString& source, const QString& destination, int copied)
{
    if (copied > 0)
        plat::MsgBox(QStringLiteral("Mission Accomplished") + CR + QStringLiteral("All questions have been copied from ")
                     + source + QStringLiteral(" to ") + destination + QStringLiteral("."));
    else
        plat::MsgBox(QStringLiteral("There are no questions in ") + source + QStringLiteral(" to copy."));
}

// Moves the questions of `source` into `destination` and numbers the
// destination's questions 1 to n, as the editor and the navigation count
// them; the number moved. The caller's transaction makes it all or nothing.
int mergeQuestions(frmContents& window, const data::Transaction& batch, const QString& source,
                   const data::ListedChapter& destination)
{
    const int moved = moveQuestions(window, batch, source, destination);
    data::partOfStep(window.QZ7CD, data::renumberChapter(window.QZ7CD, destination.name()));
    return moved;
}

// Makes the destination chapter the user agreed to, and merges or copies the
// source's questions into it, as one step: a refusal, or the program ending
// half way, leaves neither the chapter nor any question moved or copied. The
// closing notice tells what was written: the new chapter, and the questions
// when some were merged or copied. The merge or copy asks its own question
// again, now of the chapter about to be made, before anything is written;
// declined, the chapter is made alone (and a declined copy leaves its mode
// chosen, as a copy declined at its question does).
void createDestination(frmContents& window, Transfer transfer)
{
    const QString source = chosenChapter(window);
    const QString destination = window.txtRename().Text();
    const bool transferring =
        transfer == Transfer::Copy ? agreeToCopy(source, destination) : agreeToMerge(source, destination);
    int written = 0;
    bool stored = false;
    QString noNumber;
    {
        const WaitCursor busy(window);
        data::Transaction batch(window.QZ7CD);
        if (batch.ok()) {
            const std::optional<data::ListedChapter> chapter = data::makeChapter(window.QZ7CD, destination);
            std::optional<int> count = 0;
            if (chapter && transferring)
                count = transfer == Transfer::Merge ? mergeQuestions(window, batch, source, *chapter)
                                                    : copyQuestions(window, batch, source, *chapter, noNumber);
            written = count.value_or(0);
            stored = chapter && count && batch.commit();
        }
    }
    if (!noNumber.isEmpty())
        plat::MsgBox(noNumber);
    // Nothing was made. Refused (the bank said why), the mode and the
    // destination stay for Commit to be pressed again.
    if (!stored) {
        if (!noNumber.isEmpty())
            window.cmdCancel().Push();
        return;
    }
    window.followBank();
    if (transferring && transfer == Transfer::Copy)
        tellCopied(source, destination, written);

    QString notice = QStringLiteral(" Chapter ") + destination + QStringLiteral(" has been created.");
    if (written > 0 && transfer == Transfer::Merge)
        notice += CR + QStringLiteral("All ") + source + QStringLiteral(" questions have been merged with ") + destination
                + QStringLiteral(" questions.");
    else if (written > 0)
        notice += CR + QStringLiteral("All ") + source + QStringLiteral(" questions have been copied to ") + destination;
    plat::MsgBox(notice);
    if (transferring || transfer == Transfer::Merge)
        window.cmdCancel().Push();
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
        if (!window.CheckList()) {
            // The bank would not say whether the name is taken, and has said
            // why: the mode and the new name stay.
            window.cmdInput().Push();
            return;
        }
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
            // Refused, nothing was renamed: the list stays as it is, and so
            // do the mode and the new name.
            if (!renamed) {
                window.cmdInput().Push();
                return;
            }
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
    // A lookup the bank refused (it said why) is no missing chapter.
    const data::ChapterLookup found = window.CheckList();
    if (!found)
        return;
    if (!*found) {
        if (drill::agreeToMakeChapter(destination))
            createDestination(window, Transfer::Merge);
        return;
    }
    if (agreeToMerge(source, destination)) {
        const WaitCursor busy(window);
        data::Transaction batch(window.QZ7CD);
        if (!batch.ok())
            return;   // refused, and told: the mode and the destination stay
        mergeQuestions(window, batch, source, **found);
        if (!batch.commit())
            return;
        window.followBank();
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
    if (!agreeToCopy(source, destination))
        return;
    if (source.isEmpty()) {
        plat::MsgBox(QStringLiteral("Please select a chapter on the list to copy."));
        return;
    }
    if (refuseDestination(*this, QStringLiteral("Please type in your detination chapter.")))
        return;

    // A lookup the bank refused (it said why) is no missing chapter.
    const data::ChapterLookup found = CheckList();
    if (!found)
        return;
    if (!*found) {
        if (drill::agreeToMakeChapter(destination))
            createDestination(*this, Transfer::Copy);
        return;
    }

    // The copies are made all or none: a refused write reports nothing as copied.
    int copied = 0;
    bool stored = false;
    QString noNumber;
    {
        const WaitCursor busy(*this);
        data::Transaction batch(QZ7CD);
        const std::optional<int> count =
            batch.ok() ? copyQuestions(*this, batch, source, **found, noNumber) : std::nullopt;
        copied = count.value_or(0);
        stored = count && batch.commit();
    }
    if (!noNumber.isEmpty())
        plat::MsgBox(noNumber);
    // Refused (the bank said why), the mode and the destination stay.
    if (!stored) {
        if (!noNumber.isEmpty())
            cmdCancel().Push();
        return;
    }
    followBank();
    tellCopied(source, destination, copied);
    cmdCancel().Push();
}
