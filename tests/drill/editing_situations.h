#pragma once
// The situations in which a question is edited, as the user reaches them: an
// answer mode, the panels opened, then the edit typed into a field in view
// (the question and option A, or the notes while a panel covers the question
// area). A control is reached in a situation when it is shown and enabled.
#include "editing_fixture.h"

#include "drill/frmImage.h"
#include "drill/frmMainTables.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <cstring>

namespace editingtest {

inline const char* const kPump = "Pump Operations";
inline const char* const kLadder = "Ladder Work";
inline const char* const kBypass = "Bypass Answer Button";

enum class Edit { NewQuestion, StoredQuestion };
inline void PrintTo(const Edit& e, std::ostream* os) { *os << (e == Edit::NewQuestion ? "New" : "Changed"); }

class EditingSituations;

struct Situation {
    const char* name;
    const char* mode;                              // the answer mode stored when the window opens
    void (*prepare)(EditingSituations&);           // what the user opens before the edit
    bool questionInView;                           // else the question area is covered: the notes take the edit
    void (*afterEdit)(EditingSituations&, Edit) = nullptr;   // what the user opens during the edit
};

inline void PrintTo(const Situation& situation, std::ostream* os) { *os << situation.name; }

class EditingSituations : public EditingTest {
public:
    void SetUp() override
    {
        EditingTest::SetUp();
        addStudyChapters();
    }

    // Pump Operations in `situation`'s mode on question 2, with the
    // Examforge panel (destination "Ladder Work") and the notes open; then
    // what the situation opens.
    void openIn(const Situation& situation)
    {
        open(QString::fromLatin1(kPump), QString::fromLatin1(situation.mode));
        chooseDestination(QString::fromLatin1(kLadder));
        push("cmdNotes");
        next(1);
        // Active, the window hands the focus on as the user's clicks do:
        // the field that had it is told it lost it.
        QApplication::setActiveWindow(&w());
        if (situation.prepare)
            situation.prepare(*this);
    }

    // The edit as a user makes it: the lock label, New for a new question,
    // then a click into a field in view and keys.
    void startEdit(Edit edit, const Situation& situation)
    {
        unlock();
        if (edit == Edit::NewQuestion)
            push("cmdNew");
        typeEdit(edit, situation);
    }
    void typeEdit(Edit edit, const Situation& situation)
    {
        for (const auto& [field, typed] : typedIn(edit, situation)) {
            editor(field)->setFocus(Qt::MouseFocusReason);
            type(field, QString::fromLatin1(typed));
        }
        if (situation.afterEdit)
            situation.afterEdit(*this, edit);
    }

    // The fields the edit is typed into, and what is typed.
    static std::vector<std::pair<const char*, const char*>> typedIn(Edit edit, const Situation& situation)
    {
        if (!situation.questionInView)
            return {{"txtNotes", edit == Edit::NewQuestion ? "Half typed notes" : "Notes changed"}};
        if (edit == Edit::NewQuestion)
            return {{"txtQuestion", "Half typed"}, {"txtA", "Option A"}};
        return {{"txtA", "Option A changed"}};
    }

    bool onScreen(const char* name) const
    {
        QWidget* widget = w().findControl(QLatin1String(name))->widget();
        return widget && widget->isVisible();
    }
    bool offered(const char* name) const
    {
        QWidget* widget = w().findControl(QLatin1String(name))->widget();
        return widget && widget->isVisible() && widget->isEnabled();
    }

    // What a click leaves for a moment later (a chosen picture, a cleared choice).
    void settle()
    {
        if (!plat::ifOpen<frmMain>())
            return;
        for (const char* later : {"Timer3", "Timer4"})
            if (w().ctl<plat::Timer>(QLatin1String(later)).Mode() != 0)
                w().ctl<plat::Timer>(QLatin1String(later)).fire();
        testenv::processEvents();
    }

    // The label still says what is edited and a way to store it is offered.
    void expectEditGoingOn(Edit edit)
    {
        ASSERT_EQ(plat::ifOpen<frmMain>(), drill) << "the drill window went";
        if (edit == Edit::NewQuestion) {
            EXPECT_EQ(state(), "New");
            EXPECT_TRUE(w().AddMode);
            EXPECT_TRUE(offered("cmdSave")) << "no way to store the new question";
        } else {
            EXPECT_EQ(state(), "Unlocked");
            EXPECT_TRUE(w().editPending);
            EXPECT_TRUE(offered("cmdSave2")) << "no way to store the change";
        }
    }
    // The edit is on screen as typed, in view, the label says what is
    // edited, a way to store it is offered, and nothing was graded.
    void expectStillEdited(Edit edit, const Situation& situation)
    {
        expectEditGoingOn(edit);
        if (::testing::Test::HasFatalFailure())
            return;
        for (const auto& [field, typed] : typedIn(edit, situation)) {
            EXPECT_EQ(text(field), typed) << field;
            EXPECT_TRUE(onScreen(field)) << field;
        }
        EXPECT_EQ(text("txtK"), kPump);
        EXPECT_EQ(text("txtCorrect"), "0");
        EXPECT_EQ(text("txtIncorrect"), "0");
    }

    // Question 3 of "Pump Operations" has a picture, a video and a teach
    // text, whose files lie in `app`: the attachments' situation stands on it.
    void giveAttachments(const AppFolder& app)
    {
        QImage picture(32, 24, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        ASSERT_TRUE(picture.save(app.filePath("Pictures/pump.jpg"), "JPG"));
        QFile video(app.filePath("Video/pump.mp4"));
        ASSERT_TRUE(video.open(QIODevice::WriteOnly));
        exec("UPDATE Questions SET Picture = 'pump.jpg', Video = 'pump.mp4', Teach = 'Teach text' "
             "WHERE Chapter = ? AND QNUM = '3'",
             {QString::fromLatin1(kPump)});
        pictureFile_ = app.filePath("Pictures/pump.jpg");
    }

private:
    QString pictureFile_;

public:
    // ---- the situations ------------------------------------------------------

    static void openAppearance(EditingSituations& t)
    {
        QTest::mouseClick(t.w().lblFont().widget(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    }
    // The random test panel with "Ladder Work" chosen and a number typed:
    // Create Test would make a test at once.
    static void openRandomTest(EditingSituations& t)
    {
        t.menu("RandomMultiple");
        auto& available = t.w().List11();
        const int row = rows(available).indexOf(QString::fromLatin1(kLadder));
        ASSERT_GE(row, 0);
        doubleClick(available, row);
        t.setText("txtNum", QStringLiteral("2"));
    }
    // A saved session, its panel open and the session chosen.
    static void openSavedSessions(EditingSituations& t)
    {
        t.push("cmdClone");
        t.push("cmdRecall");
        auto& sessions = t.w().List2();
        ASSERT_GT(sessions.ListCount(), 0);
        click(sessions, 0);
    }
    // The search field open with a text typed, not yet searched.
    static void openSearch(EditingSituations& t)
    {
        t.push("cmdSearch");
        QTest::keyClicks(t.w().txtInput().edit(), QStringLiteral("Pump"));
    }
    // Question 3, with its attachments (giveAttachments), its picture shown.
    static void showPicture(EditingSituations& t)
    {
        t.next(1);
        t.push("cmdPicture");
    }
    // A new question gets a picture of its own from the picture window,
    // which shows it.
    static void attachToNewQuestion(EditingSituations& t, Edit edit)
    {
        if (edit != Edit::NewQuestion)
            return;
        t.push("cmdImage");
        frmImage* image = plat::ifOpen<frmImage>();
        ASSERT_NE(image, nullptr);
        ASSERT_FALSE(t.pictureFile_.isEmpty()) << "the attachments were not given";
        t.fakes.dialogs->files.push_back(t.pictureFile_);
        image->push("cmdLoad");
    }
};


using S = EditingSituations;
inline const Situation kSituations[] = {
    {"Bypass", kBypass, nullptr, true},
    {"UseAnswerButton", "Use Answer Button", nullptr, true},
    {"TurboAnswer", "Turbo-Answer", nullptr, true},
    {"DontTell", "Don't Tell Me How I'm Doing", nullptr, true},
    {"ShowOnlyCorrect", "Show Only Correct Answer", nullptr, true},
    {"Appearance", kBypass, &S::openAppearance, true},
    {"RandomTest", kBypass, &S::openRandomTest, false},
    {"SavedSessions", kBypass, &S::openSavedSessions, false},
    {"Search", kBypass, &S::openSearch, true},
    {"Attachments", kBypass, &S::showPicture, true, &S::attachToNewQuestion},
};

} // namespace editingtest
