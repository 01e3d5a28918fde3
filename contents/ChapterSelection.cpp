// Choosing a chapter (or the whole bank) in the contents window, and the
// question bank's statistics that every choice refreshes.
#include "contents/frmContents.h"
#include "platform/Text.h"

#include <QWidget>

namespace {

const QChar CR(13);

bool isAll(const QString& key)
{
    return key.compare(QLatin1String("All"), Qt::CaseInsensitive) == 0;
}

// The number of questions meeting a condition, for the whole bank or one chapter.
long long countQuestions(const data::DatabasePtr& db, const QString& condition, const QString& key, bool all)
{
    QString sql = QStringLiteral("SELECT COUNT(*) AS n FROM Questions");
    data::Params params;
    QStringList where;
    if (!condition.isEmpty())
        where << condition;
    if (!all) {
        where << QStringLiteral("UPPER(Chapter) = UPPER(?)");
        params.emplace_back(key);
    }
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    const data::RecordSetPtr count = db->SQLSelect(sql, params);
    return count ? static_cast<long long>(plat::Val(count->Field(QStringLiteral("n")))) : 0;
}

} // namespace

void frmContents::List1_Change()
{
    const QString chosen = List1().Text();
    txtChapter().setText(chosen);
    txtNewChapter().setText(chosen);
    cmdDelete().setEnabled(!txtChapter().Text().isEmpty());
    cmdLoadChapter().setEnabled(!isAll(txtChapter().Text()));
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
    const bool all = isAll(key);

    const long long bank = countQuestions(QZ7CD, QString(), key, true);
    const long long chapter = all ? bank : countQuestions(QZ7CD, QString(), key, false);

    List2().DeleteAllRows();
    QString incorrect = QStringLiteral("SELECT Question FROM Questions WHERE UPPER(X) = 'X'");
    data::Params params;
    if (!all) {
        incorrect += QStringLiteral(" AND UPPER(Chapter) = UPPER(?)");
        params.emplace_back(key);
    }
    rs = QZ7CD->SQLSelect(incorrect, params);
    long long wrong = 0;
    for (; rs && !rs->EOF_(); rs->MoveNext(), ++wrong) {
        List2().AddRow(rs->Field(QStringLiteral("Question")));
        List2().AddRow(QString());
    }
    const long long unanswered = countQuestions(QZ7CD, QStringLiteral("UPPER(Remember) = 'R'"), key, all);
    const long long answered = countQuestions(QZ7CD, QStringLiteral("UPPER(Remember) = 'X'"), key, all);

    txtCC().setText(plat::Str(answered));
    // No answered question leaves no percentage to give; the text omits its line.
    txtXX().setText(answered == 0 ? QStringLiteral("0")
                                  : plat::Str(plat::toWhole(100.0 - double(wrong) / double(answered) * 100.0)));
    txtTC().setText(plat::Str(answered - wrong));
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
