// Every launch drills what it names: the chapter the contents window names
// at that moment, with the set its button names, whether or not a drill
// window is open already (one left open behind the contents window by
// "Load Incorrect Questions Only" on another chapter).
#include "chapters_support.h"
#include "drill/frmMain.h"
#include "platform/RealServices.h"
#include "registry/DrillLaunch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QLabel>
#include <QTextEdit>
#include <QtTest/QTest>

namespace {

using chapterstest::ChaptersTest;
using chapterstest::rows;

// kDrilled is the chapter every launch should drill; kBefore is the chapter of a drill window left
// open beforehand.
const char* const kDrilled = "Ventilation";
const char* const kBefore = "Fire Behaviour";

QPoint rowCentre(plat::Listbox& l, int row)
{
    // Returns the centre of the row's rectangle in viewport coordinates, which is where the QTest
    // mouse calls expect their point.
    return l.tree()->visualItemRect(l.tree()->topLevelItem(row)).center();
}

void clickRow(plat::Listbox& l, int row)
{
    QTest::mouseClick(l.tree()->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(l, row));
}

// Press, release, double click, release, as the platform delivers it.
void doubleClickRow(plat::Listbox& l, int row)
{
    // The double-click event is built by hand and sent synchronously. Its global position comes
    // from mapToGlobal, so handlers that read either position agree.
    QWidget* viewport = l.tree()->viewport();
    const QPoint at = rowCentre(l, row);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &twice);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
}

// Each way a drill can be started: from the contents window's list or buttons, from the question
// list, by resuming, or through the exam window's registry launch.
enum class Entry { ChapterDoubleClick, LoadChapter, LoadAll, Unanswered, Elephant, Incorrect, QuestionDoubleClick,
                   Resume, ExamLaunch };

struct LaunchCase {
    const char* name;
    Entry entry;
    const char* expected;   // the Call numbers drilled: a select with the chapter bound, if it has a "?"
    // When true, a drill on kBefore is opened first and left with a session under way.
    bool drillOpenBefore;
};
void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.name; }

class EveryLaunch : public ChaptersTest, public ::testing::WithParamInterface<LaunchCase> {
protected:
    // The counts differ between the chapters: 3 wrong against 2, and 4 Elephant against 5. A set
    // taken from the wrong chapter therefore differs in length as well. All sets are the first N
    // questions by ID, so the first six are remembered and the unanswered set starts at the
    // seventh.
    void SetUp() override
    {
        ChaptersTest::SetUp();
        // Each chapter has a few of every kind, so a set of the wrong chapter shows.
        for (const char* chapter : {kDrilled, kBefore}) {
            const QString some = QStringLiteral("SELECT ID FROM Questions WHERE Chapter = ? ORDER BY ID LIMIT %1");
            exec("UPDATE Questions SET Remember = 'X' WHERE ID IN (" + some.arg(6) + ")", {chapter});
            exec("UPDATE Questions SET X = 'X' WHERE ID IN (" + some.arg(chapter == kDrilled ? 3 : 2) + ")",
                 {chapter});
            exec("UPDATE Questions SET Elephant = 'X' WHERE ID IN (" + some.arg(chapter == kDrilled ? 4 : 5) + ")",
                 {chapter});
        }
        // Total is set to the QNUM of kDrilled's fifth question (offset 4). The Resume case
        // expects the drill to show this value.
        exec("UPDATE Settings1 SET Chapter = ?, Total = (SELECT QNUM FROM Questions WHERE Chapter = ? "
             "ORDER BY ID LIMIT 1 OFFSET 4)", {QString::fromLatin1(kDrilled), QString::fromLatin1(kDrilled)});
    }
    // Selects the chapter with a real mouse click rather than setListIndex, so the window's click
    // handling runs.
    void chooseByClick(frmContents& w, const char* chapter)
    {
        const int row = rows(w.List1()).indexOf(QString::fromUtf8(chapter));
        ASSERT_GE(row, 0);
        clickRow(w.List1(), row);
    }
    // Runs the expected select on a freshly opened bank and collects its Call column in row order.
    // kDrilled is bound only when the text has a placeholder.
    QStringList expectedCalls(const char* sql)
    {
        QStringList out;
        const QString text = QString::fromLatin1(sql);
        const data::Params params = text.contains('?') ? data::Params{QString::fromLatin1(kDrilled)} : data::Params{};
        for (auto rs = testenv::openBank()->SQLSelect(text, params); rs && !rs->EOF_(); rs->MoveNext())
            out << rs->Field(QStringLiteral("Call"));
        return out;
    }
    // The Call column of every row in the drill window's recordset, in its order, for comparison
    // with expectedCalls.
    static QStringList drilledCalls(frmMain& d) { return testenv::columnOfRows(*d.rs, QStringLiteral("Call")); }
    static QString field(frmMain& d, const char* name) { return d.ctl<plat::TextField>(QLatin1String(name)).Text(); }
};

TEST_P(EveryLaunch, DrillsTheChapterAndSetItNames)
{
    const LaunchCase c = GetParam();
    frmContents& w = open();
    frmMain* before = nullptr;
    if (c.drillOpenBefore) {
        chooseByClick(w, kBefore);
        w.cmdMistakes().Push();
        before = plat::ifOpen<frmMain>();
        ASSERT_NE(before, nullptr);
        ASSERT_EQ(field(*before, "txtK"), kBefore);
        // A session under way on the other chapter.
        for (const char* counter : {"txtCorrect", "txtIncorrect", "txtCount1"})
            before->ctl<plat::TextField>(counter).setText("2");
    }
    chooseByClick(w, kDrilled);
    QString chosenQuestion;
    switch (c.entry) {
    case Entry::ChapterDoubleClick: doubleClickRow(w.List1(), rows(w.List1()).indexOf(kDrilled)); break;
    case Entry::LoadChapter: QTest::mouseClick(w.cmdLoadChapter().widget(), Qt::LeftButton); break;
    case Entry::LoadAll: QTest::mouseClick(w.cmdLoadAll().widget(), Qt::LeftButton); break;
    case Entry::Unanswered: QTest::mouseClick(w.PushButton1().widget(), Qt::LeftButton); break;
    case Entry::Elephant: QTest::mouseClick(w.PushButton2().widget(), Qt::LeftButton); break;
    case Entry::Incorrect: QTest::mouseClick(w.cmdMistakes().widget(), Qt::LeftButton); break;
    case Entry::QuestionDoubleClick:
        // The third row of the question list (index 2) is double-clicked, so the list needs at
        // least three rows.
        ASSERT_GE(w.List2().ListCount(), 3);
        chosenQuestion = w.List2().List(2);
        doubleClickRow(w.List2(), 2);
        break;
    case Entry::Resume:
        // Resume asks first, so a Yes is queued before the click.
        fakes.messages->answers.push_back(plat::kYes);
        QTest::mouseClick(w.cmdReLoad().widget(), Qt::LeftButton);
        break;
    // This launch goes through the registry, not through the contents window.
    case Entry::ExamLaunch: registry::launchDrill(QString::fromLatin1(kDrilled)); break;
    }

    frmMain* drill = plat::ifOpen<frmMain>();
    ASSERT_NE(drill, nullptr);
    // An exam launch is exempt from the same-window check; every other launch must reuse the open
    // drill window.
    if (before && c.entry != Entry::ExamLaunch) {
        EXPECT_EQ(drill, before) << "the open drill window takes the launch";
    }
    EXPECT_TRUE(drill->isVisible());
    const bool all = c.entry == Entry::LoadAll;
    // Load All names the whole bank "All"; every other launch names kDrilled.
    EXPECT_EQ(field(*drill, "txtK"), all ? QStringLiteral("All") : QString::fromLatin1(kDrilled));
    EXPECT_EQ(drilledCalls(*drill), expectedCalls(c.expected));
    if (c.entry == Entry::QuestionDoubleClick) {
        EXPECT_EQ(drill->txtQuestion().Text(), chosenQuestion);
    }
    // A resumed drill shows the stored Total. Every other launch starts with its counters at zero.
    if (c.entry == Entry::Resume)
        EXPECT_EQ(drill->txtQNUM().Text(), value("SELECT Total FROM Settings1"));
    else
        for (const char* counter : {"txtCorrect", "txtIncorrect", "txtCount1"})
            EXPECT_EQ(field(*drill, counter), "0") << counter;
    // txtSet is one-based and the recordset position is zero-based, so row 0 must show 1.
    EXPECT_EQ(drill->txtSet().Text().toInt(), drill->rs->position() + 1) << "the position shown is the row shown";
    // Any notice raised during the launch fails the test, and the notices are printed joined by
    // '|'.
    EXPECT_TRUE(fakes.messages->notices.isEmpty()) << fakes.messages->notices.join('|').toStdString();
}

// The full chapter set, in ID order, is what most entries should drill.
const char* const kChapterSet = "SELECT Call FROM Questions WHERE Chapter = ? ORDER BY ID";

// Each entry is tried over an open drill window, and the main ones also without one, so both the
// reuse path and the fresh-window path are covered.
INSTANTIATE_TEST_SUITE_P(
    Entries, EveryLaunch,
    ::testing::ValuesIn(std::vector<LaunchCase>{
        {"ChapterDoubleClick", Entry::ChapterDoubleClick, kChapterSet, false},
        {"ChapterDoubleClickOverOpenDrill", Entry::ChapterDoubleClick, kChapterSet, true},
        {"LoadChapterOverOpenDrill", Entry::LoadChapter, kChapterSet, true},
        {"LoadAll", Entry::LoadAll, "SELECT Call FROM Questions ORDER BY ID", false},
        {"LoadAllOverOpenDrill", Entry::LoadAll, "SELECT Call FROM Questions ORDER BY ID", true},
        {"Unanswered", Entry::Unanswered,
         "SELECT Call FROM Questions WHERE Chapter = ? AND Remember = 'R' ORDER BY ID", false},
        {"UnansweredOverOpenDrill", Entry::Unanswered,
         "SELECT Call FROM Questions WHERE Chapter = ? AND Remember = 'R' ORDER BY ID", true},
        {"ElephantOverOpenDrill", Entry::Elephant,
         "SELECT Call FROM Questions WHERE Chapter = ? AND Elephant = 'X' ORDER BY ID", true},
        {"Incorrect", Entry::Incorrect, "SELECT Call FROM Questions WHERE Chapter = ? AND X = 'X' ORDER BY ID",
         false},
        {"IncorrectOverOpenDrill", Entry::Incorrect,
         "SELECT Call FROM Questions WHERE Chapter = ? AND X = 'X' ORDER BY ID", true},
        {"QuestionDoubleClickOverOpenDrill", Entry::QuestionDoubleClick, kChapterSet, true},
        {"ResumeOverOpenDrill", Entry::Resume, kChapterSet, true},
        {"ExamLaunchOverOpenDrill", Entry::ExamLaunch, kChapterSet, true},
    }),
    testenv::CaseName());

} // namespace

namespace {

// A bank that cannot be opened when a launch reaches the drill window: the
// notice once, one quit, one drill window built (and gone), whatever the launch
// (a last session stored, so that "Print Test Results" has a report to print).
class LaunchWithoutBank : public ChaptersTest, public ::testing::WithParamInterface<const char*> {};

int drillWindowsBuilt()
{
    // Every top-level frmMain is counted, hidden ones included; the bool adds as 0 or 1.
    int built = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        built += dynamic_cast<frmMain*>(top) != nullptr;
    return built;
}

TEST_P(LaunchWithoutBank, SaysSoOnceAndQuitsOnce)
{
    exec("UPDATE Settings1 SET Chapter = 'Ventilation'");
    frmContents& w = open();
    // The chapter is chosen while the bank still exists, so the window has a key when the launch
    // runs.
    w.List1().setListIndex(rows(w.List1()).indexOf("Ventilation"));
    // A Yes is queued for any launch that asks a question before reaching the drill window.
    fakes.messages->answers.push_back(plat::kYes);
    // The bank is removed only after the window has opened, so it is the launch that meets the
    // missing bank.
    testenv::removeBank();

    w.push(QString::fromLatin1(GetParam()));
    // Counted straight after the push, before pending events run, exactly one drill window has
    // been built.
    EXPECT_EQ(drillWindowsBuilt(), 1);
    testenv::processEvents();

    EXPECT_EQ(fakes.messages->notices, QStringList{testenv::missingBankNotice()});
    EXPECT_EQ(fakes.quit->quits, 1);
    // The quit must carry a nonzero status.
    EXPECT_NE(fakes.quit->lastStatus, 0);
    EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr);
    // Once pending events have run, no drill window remains.
    EXPECT_EQ(drillWindowsBuilt(), 0);
}

// Each value is a command name passed to push, covering the launches and the printing and report
// buttons.
INSTANTIATE_TEST_SUITE_P(Launches, LaunchWithoutBank,
                         ::testing::Values("cmdLoadChapter", "PushButton1", "PushButton2", "cmdMistakes", "cmdReLoad",
                                           "cmdPrint", "cmdReport2", "cmdFindNew"),
                         testenv::CaseName());

} // namespace

namespace {

using chapterstest::ChaptersTest;
using chapterstest::rows;

// What reaches an open drill window from outside while a new question is
// typed there: the contents window's launches and quitting, and the exam
// window's launch. No keeps the typed question where it is; Yes lets the
// command go on.
enum class FromOutside { LoadChapter, Resume, ExamLaunch, Exit };

struct OutsideCase {
    const char* name;
    FromOutside command;
};
void PrintTo(const OutsideCase& c, std::ostream* os) { *os << c.name; }

// The real message boxes as they open, each answered Yes (a notice OK), as
// the user would.
class YesToEveryBox : public QObject {
public:
    // A filter on the application sees the events of every object, message boxes included. The
    // destructor removes it so later tests are unaffected.
    YesToEveryBox() { qApp->installEventFilter(this); }
    ~YesToEveryBox() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        // qobject_cast yields null for anything that is not a message box, so only boxes being
        // shown are handled.
        if (box && event->type() == QEvent::Show) {
            texts << box->text();
            // The click is deferred to the event loop so it lands after the box has shown. With
            // the box as context object, the call is dropped if the box is destroyed first.
            QTimer::singleShot(0, box, [box] {
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                (yes ? yes : box->buttons().first())->click();
            });
        }
        // Returning false lets the Show event still reach the box.
        return false;
    }
    QStringList texts;
};

// A drill window left open behind the contents window: "Load Incorrect
// Questions Only" of a chapter with a few wrong answers.
class DrillBehind : public ChaptersTest {
protected:
    frmMain* drillBehind(frmContents& w)
    {
        // Marking three of Fire Behaviour's questions wrong gives "Load Incorrect Questions Only"
        // something to load. The function returns null if no drill window opened.
        exec("UPDATE Questions SET X = 'X' WHERE ID IN (SELECT ID FROM Questions WHERE Chapter = 'Fire Behaviour' "
             "ORDER BY ID LIMIT 3)");
        w.List1().setListIndex(rows(w.List1()).indexOf("Fire Behaviour"));
        w.cmdMistakes().Push();
        return plat::ifOpen<frmMain>();
    }
};

class LeavingNewFromOutside : public DrillBehind, public ::testing::WithParamInterface<OutsideCase> {
protected:
    // Issues the case's command from outside the drill window: a button click, a registry launch,
    // or Exit.
    void run(frmContents& w)
    {
        switch (GetParam().command) {
        case FromOutside::LoadChapter: QTest::mouseClick(w.cmdLoadChapter().widget(), Qt::LeftButton); break;
        case FromOutside::Resume: QTest::mouseClick(w.cmdReLoad().widget(), Qt::LeftButton); break;
        case FromOutside::ExamLaunch: registry::launchDrill(QStringLiteral("Ventilation")); break;
        case FromOutside::Exit: w.cmdExit().Push(); break;
        }
    }
};

TEST_P(LeavingNewFromOutside, AsksBeforeTheTypedQuestionGoes)
{
    exec("UPDATE Settings1 SET Chapter = 'Ventilation'");
    frmContents& w = open();
    frmMain* drill = drillBehind(w);
    ASSERT_NE(drill, nullptr);
    QTest::mouseClick(drill->lblState().label(), Qt::LeftButton);
    drill->push(QStringLiteral("cmdNew"));
    QTest::keyClicks(drill->txtQuestion().edit(), "Half typed");
    // The bank size is taken before either round, so a question saved by mistake would show in the
    // final check.
    const int before = value("SELECT COUNT(*) FROM Questions").toInt();
    // Ventilation is selected so the launch names a different chapter from the drill's Fire
    // Behaviour.
    w.List1().setListIndex(rows(w.List1()).indexOf("Ventilation"));

    // Both questions are declined, to discard and then to save now. The drill must keep its New
    // state, the typed text and its chapter.
    fakes.messages->answers = {plat::kNo, plat::kNo};
    run(w);
    ASSERT_EQ(plat::ifOpen<frmMain>(), drill);
    EXPECT_EQ(fakes.messages->questions,
              (QStringList{"The new question has not been saved yet.  Do you want to discard it?",
                           "Do you want to save the new question now?"}));
    EXPECT_EQ(drill->lblState().Text(), "New");
    EXPECT_EQ(drill->txtQuestion().Text(), "Half typed");
    EXPECT_EQ(drill->txtK().Text(), "Fire Behaviour");
    EXPECT_EQ(fakes.quit->quits, 0);

    // A single Yes discards the typed question. The command then proceeds: either the drill leaves
    // add mode on Ventilation, or Exit closes it and quits once.
    fakes.messages->answers = {plat::kYes};
    run(w);
    if (frmMain* still = plat::ifOpen<frmMain>()) {
        EXPECT_FALSE(still->AddMode);
        EXPECT_EQ(still->txtK().Text(), "Ventilation");
    } else {
        EXPECT_EQ(GetParam().command, FromOutside::Exit);
        EXPECT_EQ(fakes.quit->quits, 1);
    }
    // The bank size is unchanged in every case, because Yes discarded the question rather than
    // saving it.
    EXPECT_EQ(value("SELECT COUNT(*) FROM Questions").toInt(), before);
}

INSTANTIATE_TEST_SUITE_P(Commands, LeavingNewFromOutside,
                         ::testing::Values(OutsideCase{"LoadChapter", FromOutside::LoadChapter},
                                           OutsideCase{"Resume", FromOutside::Resume},
                                           OutsideCase{"ExamLaunch", FromOutside::ExamLaunch},
                                           OutsideCase{"Exit", FromOutside::Exit}),
                         testenv::CaseName());

// Resume Test over a drill window left open behind: the drill window is the
// one in front when the command ends, its question box answered in between.
TEST_F(DrillBehind, ResumeTestLeavesTheDrillWindowInFront)
{
    exec("UPDATE Settings1 SET Chapter = 'Ventilation'");
    frmContents& w = open();
    frmMain* drill = drillBehind(w);
    ASSERT_NE(drill, nullptr);
    // The contents window is made active first, so the final check shows that the command itself
    // brought the drill window forward.
    w.activateWindow();
    testenv::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &w);

    // The real message service replaces the fake so that a real QMessageBox opens. YesToEveryBox
    // answers it while the click is handled.
    plat::services().messages = std::make_unique<plat::QtMessageService>();
    YesToEveryBox yes;
    QTest::mouseClick(w.cmdReLoad().widget(), Qt::LeftButton);
    testenv::processEvents();
    // Exactly one box appears, the resume question, and its text must match exactly.
    EXPECT_EQ(yes.texts, QStringList{"Are you sure you would like to resume the last saved test? "});
    EXPECT_EQ(plat::ifOpen<frmMain>(), drill);
    EXPECT_EQ(QApplication::activeWindow(), drill);
}

} // namespace
