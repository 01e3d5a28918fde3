#pragma once
// The printing center's jobs over the drill set, started as the user starts
// them: the drill window open on a chapter, the printing center reached, a
// button pushed; the pages read back from the recording surface.
#include "drill/drill_fixture.h"
#include "print_support.h"
#include "printing/frmBuild.h"
#include "review/frmRead.h"

#include <algorithm>
#include <functional>

namespace drillprint {

using drilltest::kFire;
using plat::testing::PrintJob;
using plat::testing::PrintedText;

// One print button of the printing center (or review mode's "Print").
struct Job {
    const char* name;
    std::function<void(frmBuild&)> start;
};

inline std::vector<Job> everyJob()
{
    return {
        {"test", [](frmBuild& b) { b.optNoAnswers().setValue(true); b.cmdBuild().Push(); }},
        {"test with answers", [](frmBuild& b) { b.optAnswers().setValue(true); b.cmdBuild().Push(); }},
        {"test with notes", [](frmBuild& b) { b.optNotes().setValue(true); b.cmdBuild().Push(); }},
        {"test with notes and answers", [](frmBuild& b) { b.optNotesAnswers().setValue(true); b.cmdBuild().Push(); }},
        {"question and answer", [](frmBuild& b) { b.PushButton1().Push(); }},
        {"pictures", [](frmBuild& b) { b.cmdPrintPictures().Push(); }},
        {"answer key", [](frmBuild& b) { b.cmdAnswers().Push(); }},
        {"answer sheets", [](frmBuild& b) { b.cmdAnswerSheet().Push(); }},
        {"correction key", [](frmBuild& b) { b.cmdCorrection().Push(); }},
        {"flash side 1", [](frmBuild& b) { b.cmdFlash1().Push(); }},
        {"flash side 2", [](frmBuild& b) { b.cmdFlash2().Push(); }},
        {"one-column sheet", [](frmBuild& b) { b.AnswerSheet(); }},
    };
}

class DrillPrint : public drilltest::DrillTest {
protected:
    frmBuild& center() { return plat::instance<frmBuild>(); }
    PrintJob& job() { return fakes.printer->lastJob(); }

    // The drill set's rows in its order, by column.
    QStringList rows(const char* column) const
    {
        data::RecordSet copy = *w().rs;
        QStringList out;
        for (copy.MoveFirst(); !copy.EOF_(); copy.MoveNext())
            out << copy.Field(QLatin1String(column));
        return out;
    }
    // Where the drill window stands: its set's row, position, question,
    // progress bar and session-mark cursor.
    QStringList standing() const
    {
        return {QString::number(w().rs->position()), position(), text("txtQuestion"),
                QString::number(w().ProgressBar1().Value()), w().wq ? w().wq->Field(QStringLiteral("ID")) : QString()};
    }
    // Keeps the chapter's first `n` questions (before the drill window opens).
    void keepQuestions(const QString& chapter, int n)
    {
        exec("DELETE FROM Questions WHERE UPPER(Chapter) = UPPER(?) AND rowid NOT IN "
             "(SELECT rowid FROM Questions WHERE UPPER(Chapter) = UPPER(?) ORDER BY rowid LIMIT ?)",
             {chapter, chapter, n});
    }
    // Sets columns of the chapter's k-th question (1 up, in stored order).
    void setRow(const QString& chapter, int k, const QString& assignments, const data::Params& values)
    {
        data::Params params = values;
        params.emplace_back(chapter);
        params.emplace_back(k - 1);
        exec(QStringLiteral("UPDATE Questions SET %1 WHERE rowid = (SELECT rowid FROM Questions WHERE "
                            "UPPER(Chapter) = UPPER(?) ORDER BY rowid LIMIT 1 OFFSET ?)")
                 .arg(assignments),
             params);
    }
};

// The body of a framed page: the texts between the title and the footer.
inline std::vector<PrintedText> body(const PrintJob& j)
{
    std::vector<PrintedText> out;
    for (const auto& t : j.texts)
        if (t.y >= 45 && t.y < 730)
            out.push_back(t);
    return out;
}

inline QStringList texts(const std::vector<PrintedText>& ts)
{
    QStringList out;
    for (const auto& t : ts)
        out << t.text;
    return out;
}

// The grid cells in reading order: page, column, row.
inline std::vector<PrintedText> cells(const PrintJob& j)
{
    std::vector<PrintedText> out = body(j);
    std::stable_sort(out.begin(), out.end(), [](const PrintedText& a, const PrintedText& b) {
        return std::tuple(a.page, a.x, a.y) < std::tuple(b.page, b.x, b.y);
    });
    return out;
}

} // namespace drillprint
