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

// A printout as the user starts it from the printing center, the contents
// window or the drill window, over the drill window on a chapter (the answer
// grids need the whole bank for a second page).
struct Printout {
    const char* name;
    std::function<void(frmBuild&)> start;
    const char* chapter = kFire;
    bool framed = true;         // title, footer and page number on every page
    bool centerTitle = true;    // the printing center's title heads it
    bool everyQuestion = false; // every question of the chapter, once
};
inline void PrintTo(const Printout& p, std::ostream* os) { *os << p.name; }

inline void buildTest(frmBuild& b, plat::RadioButton& (frmBuild::*option)() const)
{
    (b.*option)().setValue(true);
    b.cmdBuild().Push();
}

// Every printout the program makes: the printing center's, the reports and
// the drill window's chapter printouts.
inline std::vector<Printout> everyPrintout()
{
    const auto drillButton = [](const char* button) {
        return [button](frmBuild&) { frmMainWindow().push(QLatin1String(button)); };
    };
    return {
        {"TestWithoutAnswers", [](frmBuild& b) { buildTest(b, &frmBuild::optNoAnswers); }, kFire, true, true, true},
        {"TestWithAnswers", [](frmBuild& b) { buildTest(b, &frmBuild::optAnswers); }, kFire, true, true, true},
        {"TestWithNotes", [](frmBuild& b) { buildTest(b, &frmBuild::optNotes); }, kFire, true, true, true},
        {"TestWithNotesAndAnswers", [](frmBuild& b) { buildTest(b, &frmBuild::optNotesAnswers); }, kFire, true, true, true},
        {"QuestionAndAnswer", [](frmBuild& b) { b.PushButton1().Push(); }, kFire, true, true, true},
        {"QuestionAndAnswerInLargeType",
         [](frmBuild& b) { b.txtPrintFont().setText(QStringLiteral("24")); b.PushButton1().Push(); }, kFire, true, true,
         true},
        {"QuestionsWithImages", [](frmBuild& b) { b.cmdPrintPictures().Push(); }, kFire, true, true, true},
        {"AnswerKey", [](frmBuild& b) { b.cmdAnswers().Push(); }, "All"},
        {"AnswerSheets", [](frmBuild& b) { b.cmdAnswerSheet().Push(); }, "All"},
        {"CorrectionKey", [](frmBuild& b) { b.cmdCorrection().Push(); }, "All"},
        {"Glossary", [](frmBuild& b) { b.chkNumbered().setValue(true); b.cmdGlossary().Push(); }},
        {"CustomTest", [](frmBuild& b) { b.cmCustomTest().Push(); }},
        {"CustomJeopardyTest", [](frmBuild& b) { b.cmdCustomJeopardy().Push(); }},
        {"RandomTest", [](frmBuild& b) { b.txtRanTest().setText(QStringLiteral("40")); b.cmdTermTest().Push(); }},
        {"RandomJeopardyTest", [](frmBuild& b) { b.txtJep().setText(QStringLiteral("40")); b.cmdRanJep().Push(); }},
        {"SessionReport",
         [](frmBuild&) {
             frmContents& c = plat::instance<frmContents>();
             c.chkQuestions().setValue(true);
             c.cmdPrint().Push();
         },
         kFire, true, false, true},
        {"IncorrectQuestionsReport", [](frmBuild&) { plat::instance<frmContents>().cmdReport2().Push(); }, kFire, true,
         false, true},
        {"NotesPrintout", drillButton("PushButton2"), kFire, true, false, true},
        {"FlashCardQuestions", [](frmBuild& b) { b.cmdFlash1().Push(); }, kFire, false, false, true},
        {"FlashCardAnswers", [](frmBuild& b) { b.cmdFlash2().Push(); }, kFire, false, false, false},
        {"ChapterText", drillButton("cmdPrint"), kFire, false, false, true},
        {"ChapterWithoutFrame", drillButton("cmdPrint2"), kFire, false, false, true},
    };
}

inline std::vector<Printout> framedPrintouts()
{
    std::vector<Printout> framed;
    for (const Printout& p : everyPrintout())
        if (p.framed)
            framed.push_back(p);
    return framed;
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
