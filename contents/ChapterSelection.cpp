// Choosing a chapter (or the whole bank) in the contents window, and the
// question bank's statistics that every choice refreshes.
#include "data/Bank.h"
#include "data/DrillQueries.h"
#include "data/ContentsQueries.h"
#include "contents/ChapterSelectionPanel.h"
#include "contents/frmContents.h"
#include "platform/Services.h"
#include "platform/Text.h"

#include <QWidget>

using contents::isAllKey;

namespace {

const QChar CR(13);

} // namespace

// The chosen chapter's figures and high score are read before anything
// shows the choice: a chapter the bank would not read (it said why) is not
// chosen, and the list, the key and the figures stay on the one shown, so
// that choosing it again once the bank is free is a choice again.
void frmContents::List1_Change()
{
    const QString chosen = List1().Text();
    const bool wholeBank = isAllKey(chosen);
    const bool waiting = statisticsWaitForShow();
    const data::Read<data::ChapterStatistics> figures = waiting ? data::Read<data::ChapterStatistics>()
                                                                : statisticsOf(chosen, wholeBank);
    const data::Read<data::RecordSet> named =
        waiting || figures ? data::chaptersNamed(QZ7CD, chosen) : data::Read<data::RecordSet>();
    if (!named) {
        List1().takeBackChoice();
        return;
    }
    // A bank made before such names were refused may hold one; renaming it
    // makes the chapter drillable on its own.
    if (wholeBank)
        plat::MsgBox(QStringLiteral("The chapter ") + chosen
                     + QStringLiteral(" bears the name that stands for all chapters together, so choosing it "
                                      "chooses the whole bank.  To drill the chapter on its own, rename it."));
    txtChapter().setText(chosen);
    txtNewChapter().setText(chosen);
    cmdDelete().setEnabled(!txtChapter().Text().isEmpty());
    cmdLoadChapter().setEnabled(!isAllKey(txtChapter().Text()));
    txtK().setText(chosen);
    if (waiting) {
        waitWithStatistics();
    } else {
        statisticsWaiting_ = false;
        showFigures(*figures, wholeBank, chosen);
    }
    showHighScore(named.set());
}

// The whole bank chosen; refused (the bank said why), the key and the
// figures stay on the chapter shown.
bool frmContents::Reset_MouseDown(int, int)
{
    const QString key = txtK().Text();
    const QString caption = txtChapter().Text();
    txtK().setText(QStringLiteral("All"));
    txtChapter().setText(QStringLiteral("All"));
    if (!refreshStatistics()) {
        txtK().setText(key);
        txtChapter().setText(caption);
        return false;
    }
    cmdLoadChapter().setEnabled(false);
    return false;
}

void frmContents::List1_MouseEnter()
{
    if (QWidget* list = List1().widget())
        list->setCursor(Qt::PointingHandCursor);
}

void frmContents::cmdGet_Action() { refreshStatistics(); }

bool frmContents::refreshStatistics()
{
    if (statisticsWaitForShow()) {
        waitWithStatistics();
        return true;
    }
    statisticsWaiting_ = false;
    return showStatistics(txtK().Text(), txtChapter().Text());
}

// While the window opens, the figures read apart since it was built are
// shown once it is shown, or as soon as one of them is read.
bool frmContents::statisticsWaitForShow() const { return opening_.valid() && !isVisible(); }

void frmContents::waitWithStatistics()
{
    statisticsWaiting_ = true;
    waitingKey_ = txtK().Text();
    waitingCaption_ = txtChapter().Text();
}

void frmContents::gatherWaitingStatistics()
{
    if (!statisticsWaiting_)
        return;
    statisticsWaiting_ = false;
    showStatistics(waitingKey_, waitingCaption_);
}

void frmContents::Event_Shown() { gatherWaitingStatistics(); }

// The figures read apart serve once, and only for the key they were read for.
// What that read met is told here, where a box may be shown.
data::Read<data::ChapterStatistics> frmContents::statisticsOf(const QString& key, bool wholeBank)
{
    if (opening_.valid()) {
        data::OpeningRead opening = opening_.get();
        data::reportBankTrouble(opening.trouble, data::bankPath(), opening.words);
        if (opening.statistics && opening.statistics->key == key)
            return data::Read<data::ChapterStatistics>(std::move(opening.statistics->figures));
    }
    return data::chapterStatistics(QZ7CD, key, wholeBank);
}

// The statistics of the chapter key: gathered by the database in one pass,
// never by walking the bank; only the incorrectly answered questions' texts
// come back, as List2 shows them.
bool frmContents::showStatistics(const QString& key, const QString& caption)
{
    const bool wholeBank = isAllKey(key);

    // Figures the bank would not give (it said why) leave those shown.
    const data::Read<data::ChapterStatistics> read = statisticsOf(key, wholeBank);
    if (!read)
        return false;
    showFigures(*read, wholeBank, caption);
    return true;
}

void frmContents::showFigures(const data::ChapterStatistics& figures, bool wholeBank, const QString& caption)
{
    const long long bankCount = figures.bank;
    const long long chapterCount = figures.questions;

    // Each question is followed by an empty row.
    QStringList rows;
    rows.reserve(2 * figures.incorrect.size());
    for (const QString& question : figures.incorrect)
        rows << question << QString();
    List2().DeleteAllRows();
    List2().AddRows(rows);
    const long long wrong = figures.incorrect.size();
    const long long unanswered = figures.unanswered;
    const long long answered = figures.answered;
    // No figure drops below zero: see chapterStatistics.
    const long long correct = figures.answeredCorrectly;

    txtCC().setText(plat::Str(answered));
    // No answered question leaves no percentage to give; the text omits its line.
    txtXX().setText(answered == 0 ? QStringLiteral("0")
                                  : plat::Str(plat::toWhole(double(correct) / double(answered) * 100.0)));
    txtTC().setText(plat::Str(correct));
    txtN().setText(plat::Str(wrong));

    const QString count = plat::Str(wholeBank ? bankCount : chapterCount);
    QString text = caption + QStringLiteral(" has ") + count
                 + (count == QLatin1String("1") ? QStringLiteral(" question.") : QStringLiteral(" questions.")) + CR + CR;
    text += txtN().Text()
          + (wholeBank ? QStringLiteral("  Incorectly Answered Questions.")
                       : QStringLiteral("  Incorrectly Answered Questions."))
          + CR;
    text += txtTC().Text() + QStringLiteral("  Correctly Answered Questions.") + CR
          + (wholeBank ? QString(CR) : QString());
    text += QString(36, QLatin1Char('-')) + CR;
    text += txtCC().Text() + QStringLiteral("  Total Questions Answered.") + CR + CR;
    text += plat::Str(unanswered) + QStringLiteral(" Unanswered Questions.") + CR + CR;
    txtUn().setText(plat::Str(unanswered));
    if (answered != 0)
        text += txtXX().Text() + QStringLiteral("%  From All Questions Answered") + CR + CR;
    text += QStringLiteral("There are ") + plat::Str(bankCount) + QStringLiteral(" Questions in Tarvenor Version 4.0")
          + CR + CR;
    staCount().setText(text);
}
