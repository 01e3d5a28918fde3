// The tests, the question-and-answer sheet and review mode's printout over
// the drill set, and what every job over it keeps: the drill set where it
// stood, one job at a time, nothing past the footer, key and test in step.
#include "drill_print_support.h"

#include <QTimer>

using namespace drillprint;

// Each variant prints every question of the set from its first row,
// numbered from 1, in its own lines.
TEST_F(DrillPrint, TheFourTestsPrintTheirLinesUnderTheTitle)
{
    exec("UPDATE Settings1 SET fontmain = 'Courier', fontItal = '11', fontColor = '#0000FF', backcolor = '#006400'");
    setRow(kFire, 1, "Memo = ?", {QString()});
    open(kFire);
    push("cmdNext");
    const QStringList question = rows("Question"), answer = rows("Answer");
    const QString a = rows("A")[0], b = rows("B")[0], c = rows("C")[0], d = rows("D")[0];
    struct Case {
        const char* radio;
        double titleY;
        QStringList after;   // the lines after option D of the first question
    };
    const Case cases[] = {
        {"optNoAnswers", 40, {}},
        {"optAnswers", 20, {"Answer -->  " + answer[0]}},
        {"optNotes", 20, {"Notes) "}},
        {"optNotesAnswers", 20, {"Answer -->  " + answer[0], "Notes) "}},
    };
    frmBuild& build = center();
    EXPECT_FALSE(build.cmdBuild().Enabled());
    for (const Case& k : cases) {
        build.ctl<plat::RadioButton>(QLatin1String(k.radio)).setValue(true);
        EXPECT_TRUE(build.cmdBuild().Enabled());
        build.cmdBuild().Push();
        const PrintJob& j = job();
        const QStringList first = QStringList{"1) " + question[0], "A) " + a, "B) " + b, "C) " + c, "D) " + d} + k.after +
                                  QStringList{"2) " + question[1]};
        EXPECT_EQ(texts(body(j)).mid(0, first.size()), first) << k.radio;
        const auto& title = j.texts[0];
        EXPECT_EQ(std::tuple(title.text, title.x, title.y, title.size, title.colour, title.font),
                  std::tuple(QString::fromLatin1(kFire), 50.0, k.titleY, 15.0, QColor(0, 0, 255), QStringLiteral("Courier")));
        EXPECT_EQ(body(j)[0].size, 11.0);
        EXPECT_EQ(body(j)[0].colour, QColor(0, 0x64, 0));
        for (int page = 1; page <= j.pages; ++page)
            EXPECT_EQ(j.textsOn(page).mid(0, 3), (QStringList{kFire, "Quillmoor Software", QString::number(page)}));
        int numbered = 0;
        for (const auto& t : body(j))
            if (t.text.startsWith(QString::number(numbered + 1) + QStringLiteral(") ")))
                ++numbered;
        EXPECT_EQ(numbered, question.size()) << k.radio;
        EXPECT_EQ(text("txtN"), QString::number(question.size()));
        EXPECT_EQ(text("txtP"), QString::number(j.pages));
        printtest::savePageOne(j, QStringLiteral("test-") + QLatin1String(k.radio));
    }
}

// The correct option alone: the four-line form for D "All the above." (letter
// case aside), the plain line for any other D, nothing for other letters;
// two blank lines before the notes, one after a plain D.
TEST_F(DrillPrint, TheQuestionAndAnswerSheetPrintsTheCorrectOptionAlone)
{
    keepQuestions(kFire, 6);
    setRow(kFire, 1, "Answer = 'c'", {});
    setRow(kFire, 2, "Answer = 'D', D = 'ALL THE ABOVE.'", {});
    setRow(kFire, 3, "Answer = 'D', D = 'All of the above.'", {});
    setRow(kFire, 4, "Answer = 'A', D = 'All the above.'", {});
    setRow(kFire, 5, "Answer = ' B', Memo = ''", {});
    setRow(kFire, 6, "Answer = 'B', Memo = 'Read the smoke.'", {});
    open(kFire);
    const QStringList q = rows("Question"), a = rows("A"), b = rows("B"), c = rows("C"), notes = rows("Memo");
    center().PushButton1().Push();
    const auto lines = body(job());
    const QStringList expected = {
        "1) " + q[0], "C) " + c[0], "Notes) " + notes[0],
        "2) " + q[1], "A) " + a[1], "B) " + b[1], "C) " + c[1], "D) Answer --> ALL THE ABOVE.", "Notes) " + notes[1],
        "3) " + q[2], "D) All of the above.", "Notes) " + notes[2],
        "4) " + q[3], "A) " + a[3], "Notes) " + notes[3],
        "5) " + q[4], "Notes) ",
        "6) " + q[5], "B) " + b[5], "Notes) Read the smoke.",
    };
    ASSERT_EQ(texts(lines), expected) << texts(lines).join(QLatin1Char('|')).toStdString();
    // The blank lines below a line: what y grows by past its own height.
    plat::testing::RecordingGraphics g(std::make_shared<PrintJob>());
    g.setTextFont(lines[0].font);
    g.setTextSize(lines[0].size);
    auto blankLinesAfter = [&](int i) {
        return (lines[i + 1].y - lines[i].y - g.StringHeight(lines[i].text, lines[i].wrap)) / g.TextHeight();
    };
    EXPECT_NEAR(blankLinesAfter(1), 2, 0.01);    // the C) line, two blank lines, the notes
    EXPECT_NEAR(blankLinesAfter(4), 0, 0.01);    // A) to B) of the four-line form
    EXPECT_NEAR(blankLinesAfter(7), 2, 0.01);    // the four-line form's D
    EXPECT_NEAR(blankLinesAfter(10), 1, 0.01);   // a plain D: one blank line
    EXPECT_NEAR(blankLinesAfter(15), 1, 0.01);   // no answer: the notes after one blank line
}

// Fault: every job used to end with the drill set on its first row (the
// answer grids past its end), under the question the drill window showed.
TEST_F(DrillPrint, EveryJobLeavesTheDrillSetWhereItStood)
{
    open(kFire);
    for (int i = 0; i < 4; ++i)
        push("cmdNext");
    const QStringList before = standing();
    ASSERT_EQ(before[1], "5");
    for (const Job& j : everyJob()) {
        const std::size_t jobs = fakes.printer->jobs.size();
        j.start(center());
        ASSERT_EQ(fakes.printer->jobs.size(), jobs + 1) << j.name;
        EXPECT_EQ(standing(), before) << j.name;
        EXPECT_FALSE(job().texts.empty()) << j.name;
        // Navigation goes on from the question shown.
        push("cmdNext");
        EXPECT_EQ(text("txtQuestion"), rows("Question")[5]) << j.name;
        push("cmdPrevious");
    }
    fakes.printer->cancel = true;
    for (const Job& j : everyJob()) {
        j.start(center());
        EXPECT_EQ(standing(), before) << j.name;
    }
    EXPECT_EQ(fakes.printer->jobs.size(), everyJob().size());
}

// Fault: the walk's yield let other handlers move or free the drill set under
// it. While a job walks, navigation, Exit (button, menu, close box), other
// print buttons and review rebuilds do nothing; the flash cards' Help stays live.
// An answer chosen while a job walks the set would be written to the row the
// walk stands on: nothing is graded, counted or written until the job ends.
TEST_F(DrillPrint, NothingIsGradedWhileAJobWalksTheDrillSet)
{
    open(kFire);
    const QString marks = QStringLiteral("SELECT group_concat(X || '/' || Snoop || '/' || Remember, '|') FROM Questions");
    const QString bank = value(marks);
    const QStringList counts = {text("txtCorrect"), text("txtIncorrect"), text("txtCount1")};
    frmBuild& build = center();
    for (const Job& j : everyJob()) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            w().ctl<plat::RadioButton>("optB").setValue(true);
            push("cmdAnswer");
        });
        j.start(build);
        ASSERT_TRUE(ran) << j.name;
        EXPECT_EQ(value(marks), bank) << j.name;
        EXPECT_EQ(QStringList({text("txtCorrect"), text("txtIncorrect"), text("txtCount1")}), counts) << j.name;
        w().ctl<plat::RadioButton>("optB").setValue(false);
    }
}

TEST_F(DrillPrint, OneJobAtATimeWhileItWalksTheDrillSet)
{
    open(kFire);
    push("cmdNext");
    push("cmdReview1");
    frmRead& review = plat::instance<frmRead>();
    const QString reviewText = review.txtRead().Text();
    const QStringList before = standing();
    const QStringList question = rows("Question");
    frmBuild& build = center();

    for (const Job& j : everyJob()) {
        plat::Speak(QStringLiteral(" "), true);
        fakes.speech->events.clear();
        build.cmdRead().setCaption(QStringLiteral("Help"));
        const int opened = fakes.printer->opened;
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            push("cmdNext");
            push("cmdLast");
            push("cmdExit");
            w().menuItem(QStringLiteral("FileExit")).Push();
            w().close();
            build.close();
            review.close();
            for (const Job& other : everyJob())
                other.start(build);
            review.cmdNo().Push();
            review.cmdRead().Push();
            review.cmdPrint().Push();
            build.cmdExit().Push();
            build.cmdRead().Push();   // Help: live
        });
        j.start(build);
        ASSERT_TRUE(ran) << j.name;
        EXPECT_EQ(fakes.printer->opened, opened + 1) << j.name;
        EXPECT_FALSE(w().closed()) << j.name;
        EXPECT_FALSE(build.closed()) << j.name;
        EXPECT_FALSE(review.closed()) << j.name;
        EXPECT_EQ(standing(), before) << j.name;
        EXPECT_EQ(review.txtRead().Text(), reviewText) << j.name;
        EXPECT_EQ(build.cmdRead().Caption(), "Stop") << j.name;
        EXPECT_EQ(fakes.speech->spoken().size(), 1) << j.name;   // the first sentence is under way
    }
    // The walk printed every question in the set's order, none twice.
    build.optNotesAnswers().setValue(true);
    QTimer::singleShot(0, [&] { push("cmdNext"); });
    build.cmdBuild().Push();
    QStringList printed;
    for (const auto& t : body(job()))
        if (t.text.startsWith(QString::number(printed.size() + 1) + QStringLiteral(") ")))
            printed << t.text.section(QStringLiteral(") "), 1);
    EXPECT_EQ(printed, question);
    // Once the job has ended, everything works again.
    push("cmdNext");
    EXPECT_EQ(position(), "3");
}

// Fault: a key printed from one drill set always matches the test printed
// from it, question for question, also in a random order and whatever row
// the drill window shows; a letter outside A to D keeps its place.
TEST_F(DrillPrint, TheAnswerKeyMatchesTheTestQuestionForQuestion)
{
    setRow(kFire, 3, "Answer = 'b'", {});
    setRow(kFire, 7, "Answer = 'z'", {});
    open(kFire);
    menu("QuestionsRamdomizeQuestions");
    push("cmdNext");
    push("cmdNext");
    const QStringList order = rows("Question");
    ASSERT_NE(order, [&] { QStringList s = order; s.sort(); return s; }());

    frmBuild& build = center();
    build.optAnswers().setValue(true);
    build.cmdBuild().Push();
    QStringList testQuestions, testAnswers;
    for (const auto& t : body(job())) {
        if (t.text.startsWith(QString::number(testQuestions.size() + 1) + QStringLiteral(") ")))
            testQuestions << t.text.section(QStringLiteral(") "), 1);
        if (t.text.startsWith(QStringLiteral("Answer -->  ")))
            testAnswers << t.text.mid(12);
    }
    EXPECT_EQ(testQuestions, order);

    build.cmdAnswers().Push();
    QStringList key;
    for (const auto& cell : cells(job()))
        key << cell.text;
    build.cmdCorrection().Push();
    QStringList correction;
    for (const auto& cell : cells(job()))
        correction << cell.text;
    build.cmdFlash2().Push();
    const QStringList backs = texts(body(job()));

    ASSERT_EQ(key.size(), testAnswers.size());
    ASSERT_EQ(correction.size(), testAnswers.size());
    const QStringList letters{"A", "B", "C", "D"};
    for (int i = 0; i < key.size(); ++i) {
        const QString n = QString::number(i + 1) + QStringLiteral(")  ");
        const QString letter = testAnswers[i].toUpper();
        const bool known = letters.contains(letter);
        EXPECT_EQ(key[i], n + (known ? letter : QStringLiteral("?"))) << i;
        QStringList marked = letters;
        if (known)
            marked[letters.indexOf(letter)] = QStringLiteral("X");
        EXPECT_EQ(correction[i], n + marked.join(QStringLiteral("   "))) << i;
        EXPECT_EQ(backs[i], known ? rows(letter.toLatin1().constData())[i] : QString()) << i;
    }
    EXPECT_TRUE(testAnswers.contains("b"));
    EXPECT_TRUE(testAnswers.contains("z"));
}

// Fault: lines after the question line ran on past the footer and off the
// page. A block that does not fit starts a new page; one taller than a page
// runs on line by line; nothing reaches the footer.
TEST_F(DrillPrint, NothingPrintsPastTheFooter)
{
    const QString longText = QStringLiteral("Keep the door under control and the hose line charged. ");
    setRow(kFire, 2, "Memo = ?", {longText.repeated(120)});
    setRow(kFire, 5, "A = ?, B = ?, C = ?, D = ?, Answer = 'D'",
           {longText.repeated(6), longText.repeated(6), longText.repeated(6), longText.repeated(6)});
    exec("UPDATE Settings1 SET fontItal = '12'");
    open(kFire);
    frmBuild& build = center();
    build.optNotesAnswers().setValue(true);
    plat::testing::RecordingGraphics g(std::make_shared<PrintJob>());
    g.setTextSize(10);
    const double footerTop = 730 - g.TextAscent();
    for (auto start : {std::function<void()>([&] { build.cmdBuild().Push(); }),
                       std::function<void()>([&] { build.PushButton1().Push(); })}) {
        start();
        const PrintJob& j = job();
        EXPECT_GE(j.pages, 4);
        for (const auto& t : body(j)) {
            g.setTextFont(t.font);
            g.setTextSize(t.size);
            const double bottom = t.y - g.TextAscent() + g.StringHeight(t.text, t.wrap);
            EXPECT_LE(bottom, footerTop) << t.text.left(30).toStdString() << " page " << t.page;
        }
    }
}

// Review mode's "Print": the question-and-answer sheet in every form, from
// the set's first question, in the print settings of the printing center,
// which opens on the way; in the show-all form the test with notes and
// answers first, whose cancel does not stop the sheet.
TEST_F(DrillPrint, ReviewModePrintsTheQuestionAndAnswerSheet)
{
    open(kFire);
    push("cmdNext");
    push("cmdNext");
    push("cmdReview1");
    frmRead& review = plat::instance<frmRead>();
    EXPECT_EQ(plat::ifOpen<frmBuild>(), nullptr);

    fakes.printer->cancel = true;
    review.cmdPrint().Push();
    // The printing center opened for its settings before the printer was asked.
    EXPECT_NE(plat::ifOpen<frmBuild>(), nullptr);
    fakes.printer->cancel = false;

    review.cmdNo().Push();
    review.cmdPrint().Push();
    EXPECT_EQ(fakes.printer->jobs.size(), 1u);
    const QStringList sheet = texts(body(job()));
    EXPECT_EQ(sheet[0], "1) " + rows("Question")[0]);
    EXPECT_EQ(printtest::find(job(), "Quillmoor Software")->y, 730.0);
    EXPECT_EQ(job().texts[0].text, QString::fromLatin1(kFire));   // the title the printing center opened with
    ASSERT_NE(plat::ifOpen<frmBuild>(), nullptr);

    review.PushButton1().Push();
    const QString shown = review.txtRead().Text();
    fakes.printer->accept = {false, true};
    review.cmdPrint().Push();
    EXPECT_EQ(fakes.printer->opened, 4);
    EXPECT_EQ(texts(body(job())), sheet);
    fakes.printer->accept.clear();
    review.cmdPrint().Push();
    ASSERT_EQ(fakes.printer->jobs.size(), 4u);
    EXPECT_FALSE(printtest::starting(*fakes.printer->jobs[2], 1, "Answer -->  ").isEmpty());
    EXPECT_EQ(texts(body(*fakes.printer->jobs[3])), sheet);
    EXPECT_EQ(review.txtGuide().Text(), "Show All");
    EXPECT_EQ(review.txtRead().Text(), shown);
    EXPECT_EQ(position(), "3");
}
