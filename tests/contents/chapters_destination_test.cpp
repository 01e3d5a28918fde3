// Every command that writes a chapter name into questions writes one the
// chapter list shows: a listed chapter, matched as the lists match names and
// written as the list shows it, or a new chapter made with the user's word.
#include "chapters_support.h"

#include <functional>

namespace {

using chapterstest::ChaptersTest;
using chapterstest::CR;
using chapterstest::examforgeAdd;

constexpr int Yes = 6;
constexpr int No = 7;

// A command writing questions into a destination typed by the user, from the
// window with Ventilation chosen.
struct Writing {
    const char* name;
    const char* typed;
    std::deque<int> answers;
    std::function<void(frmContents&, const QString&)> give;
    const char* stored;   // the chapter the questions are in afterwards
    int written;          // how many questions it holds more than before (of Ventilation's 20)
    bool listed;          // a Chapters row bears its name afterwards
    int added;            // Chapters rows made
    bool offered;         // the user was asked to let the chapter be made
};
void PrintTo(const Writing& c, std::ostream* os) { *os << c.name; }

std::function<void(frmContents&, const QString&)> commit(const char* modeButton)
{
    return [modeButton](frmContents& w, const QString& destination) {
        w.push(QLatin1String(modeButton));
        w.txtRename().setText(destination);
        w.cmdRename().Push();
    };
}

class Destination : public ChaptersTest, public ::testing::WithParamInterface<Writing> {
protected:
    // Questions whose chapter name no Chapters row bears as it is written.
    int unlisted()
    {
        return count("SELECT COUNT(*) FROM Questions WHERE Chapter NOT IN (SELECT Chapter FROM Chapters)");
    }
};

TEST_P(Destination, IsAChapterOfTheList)
{
    const Writing c = GetParam();
    const QString stored = QString::fromUtf8(c.stored);
    ASSERT_EQ(unlisted(), 0);
    const int before = questionsOf(stored);
    const int chapters = count("SELECT COUNT(*) FROM Chapters");
    frmContents& w = open();
    choose(w, "Ventilation");
    fakes.messages->answers = c.answers;
    c.give(w, QString::fromUtf8(c.typed));

    EXPECT_EQ(unlisted(), 0) << "no question is in a chapter the lists do not show";
    EXPECT_EQ(questionsOf(stored), before + c.written);
    EXPECT_EQ(chapterRows(stored), c.listed ? 1 : 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Chapters"), chapters + c.added);
    const QString typed = QString::fromUtf8(c.typed).trimmed();
    const QString offer = "You have no chapter named " + typed + "." + CR + "Would you like me to create it for you?";
    EXPECT_EQ(fakes.messages->questions.contains(offer), c.offered)
        << fakes.messages->questions.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Destination,
    ::testing::Values(
        Writing{"CopyIntoOtherLetterCase", " incident COMMAND ", {Yes}, commit("cmdCopy"), "Incident Command", 20, true, 0, false},
        Writing{"MergeIntoOtherLetterCase", "incident command", {Yes}, commit("cmdMerge"), "Incident Command", 20, true, 0, false},
        Writing{"MergeDeclinedCreation", "Nowhere", {No, Yes}, commit("cmdMerge"), "Nowhere", 0, false, 0, true},
        Writing{"MergeCreating", "Nowhere", {Yes, Yes}, commit("cmdMerge"), "Nowhere", 20, true, 1, true},
        Writing{"CopyDeclinedCreation", "Nowhere", {Yes, No}, commit("cmdCopy"), "Nowhere", 0, false, 0, true},
        Writing{"CopyCreating", "Nowhere", {Yes, Yes, Yes}, commit("cmdCopy"), "Nowhere", 20, true, 1, true},
        Writing{"RenameToANewName", "Nowhere", {Yes}, commit("cmdInput"), "Nowhere", 20, true, 0, false},
        Writing{"ExamforgeAddIntoOtherLetterCase", "incident command", {Yes}, examforgeAdd, "Incident Command", 1, true, 0, false},
        Writing{"ExamforgeAddDeclinedCreation", "Nowhere", {No}, examforgeAdd, "Nowhere", 0, false, 0, true},
        Writing{"ExamforgeAddCreating", " Nowhere ", {Yes}, examforgeAdd, "Nowhere", 1, true, 1, true}),
    testenv::CaseName());

} // namespace
