// Choosing a chapter (or the whole bank) in the contents window, and the
// question bank's statistics that every choice refreshes.
#include "data/DrillQueries.h"
#include "data/ContentsQueries.h"
#include "contents/ChapterSelectionPanel.h"
#include "contents/frmContents.h"
#include "platform/Text.h"

#include <QWidget>

using contents::isAllKey;

namespace {

const QChar CR(13);

} // namespace

void frmContents::List1_Change()
{
    const QString chosen = List1().Text();
    txtChapter().setText(chosen);
    txtNewChapter().setText(chosen);
    cmdDelete().setEnabled(!txtChapter().Text().isEmpty());
    cmdLoadChapter().setEnabled(!isAllKey(txtChapter().Text()));
    txtK().setText(chosen);
    push(QStringLiteral("cmdGet"));
    GetLastScore();
}

bool frmContents::Reset_MouseDown(int, int)
{
    cmdLoadChapter().setEnabled(false);
    txtK().setText(QStringLiteral("All"));
    txtChapter().setText(QStringLiteral("All"));
    push(QStringLiteral("cmdGet"));
    return false;
}

void frmContents::List1_MouseEnter()
{
    if (QWidget* list = List1().widget())
        list->setCursor(Qt::PointingHandCursor);
}

// The statistics of the chapter key: counted by the database, never by
// walking the bank; only the incorrectly answered questions are read, as
// List2 shows their texts.
void frmContents::cmdGet_Action()
{
    const QString key = txtK().Text();
    const bool all = isAllKey(key);

    const long long bank = data::countBank(QZ7CD);
    const long long chapter = all ? bank : data::countChapter(QZ7CD, key);

    List2().DeleteAllRows();
    rs = data::incorrectQuestionTexts(QZ7CD, key, all);
    long long wrong = 0;
    for (; rs && !rs->EOF_(); rs->MoveNext(), ++wrong) {
        List2().AddRow(rs->Field(QStringLiteral("Question")));
        List2().AddRow(QString());
    }
    const long long unanswered = data::countQuestions(QZ7CD, data::QuestionCount::Unanswered, key, all);
    const long long answered = data::countQuestions(QZ7CD, data::QuestionCount::Answered, key, all);
    // Clearing the question markers alone leaves questions in the Question
    // Memory that no longer count as answered: a correct answer is one given
    // since the last reset and not remembered as wrong, so no figure drops
    // below zero.
    const long long correct = data::countQuestions(QZ7CD, data::QuestionCount::AnsweredCorrectly, key, all);

    txtCC().setText(plat::Str(answered));
    // No answered question leaves no percentage to give; the text omits its line.
    txtXX().setText(answered == 0 ? QStringLiteral("0")
                                  : plat::Str(plat::toWhole(double(correct) / double(answered) * 100.0)));
    txtTC().setText(plat::Str(correct));
    txtN().setText(plat::Str(wrong));

    const QString count = plat::Str(all ? bank : chapter);
    QString text = txtChapter().Text() + QStringLiteral(" has ") + count
                 + (count == QLatin1String("1") ? QStringLiteral(" question.") : QStringLiteral(" questions.")) + CR + CR;
    text += txtN().Text()
          + (all ? QStringLiteral("  Incorectly Answered Questions.") : QStringLiteral("  Incorrectly Answered Questions."))
          + CR;
    text += txtTC().Text() + QStringLiteral("  Correctly Answered Questions.") + CR + (all ? QString(CR) : QString());
    text += QString(36, QLatin1Char('-')) + CR;
    text += txtCC().Text() + QStringLiteral("  Total Questions Answered.") + CR + CR;
    text += plat::Str(unanswered) + QStringLiteral(" Unanswered Questions.") + CR + CR;
    txtUn().setText(plat::Str(unanswered));
    if (answered != 0)
        text += txtXX().Text() + QStringLiteral("%  From All Questions Answered") + CR + CR;
    text += QStringLiteral("There are ") + plat::Str(bank) + QStringLiteral(" Questions in Tarvenor Version 4.0") + CR + CR;
    staCount().setText(text);
}
