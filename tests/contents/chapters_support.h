#pragma once
// What the chapter tests share: choosing in the chapter list as the user
// does, and reading the bank back.
#include "ContentsTest.h"
#include "drill/frmMain.h"

#include <QStringList>

namespace chapterstest {

inline const QChar CR(13);

inline QStringList rows(const plat::Listbox& list)
{
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i)
        out << list.List(i);
    return out;
}

// The drill window opened on the chosen chapter, its Examforge panel copying
// the question shown into a typed destination.
inline void examforgeAdd(frmContents& w, const QString& destination)
{
    w.cmdLoadChapter().Push();
    frmMain* drill = plat::ifOpen<frmMain>();
    ASSERT_NE(drill, nullptr);
    drill->cmdTransfer().Push();
    drill->txtSelectChapter().setText(destination);
    drill->cmdAdd().Push();
}

class ChaptersTest : public contentstest::ContentsTest {
protected:
    // Clicks the row of `chapter` in the chapter list; fails the test when
    // the list has no such row.
    void choose(frmContents& w, const QString& chapter)
    {
        const int row = rows(w.List1()).indexOf(chapter);
        ASSERT_GE(row, 0) << chapter.toStdString();
        w.List1().setListIndex(row);
    }
    int count(const QString& sql, const data::Params& params = {}) { return value(sql, params).toInt(); }
    int questionsOf(const QString& chapter)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM Questions WHERE Chapter = ?"), {chapter});
    }
    int chapterRows(const QString& chapter)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM Chapters WHERE Chapter = ?"), {chapter});
    }
    int bankSize() { return count(QStringLiteral("SELECT COUNT(*) FROM Questions")); }
    // A chapter with its questions, written straight into the bank.
    void addChapter(const QString& chapter, int questions)
    {
        exec(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES (?, '')"), {chapter});
        for (int i = 1; i <= questions; ++i)
            exec(QStringLiteral("INSERT INTO Questions (Question, Answer, QNUM, A, B, C, D, Chapter, Call, X, "
                                "Remember, FF) VALUES (?, 'A', ?, 'a', 'b', 'c', 'd', ?, ?, '', 'R', '1')"),
                 {chapter + QStringLiteral(" question %1").arg(i), QString::number(i), chapter,
                  QString::number(900 + i)});
    }
    QStringList said() const { return fakes.messages->shown; }
};

} // namespace chapterstest
