#pragma once
// Review mode as the user reaches it: a chapter opened in the drill window,
// its "Review" button pushed, then the review window's buttons.
#include "drill/drill_fixture.h"
#include "review/frmRead.h"

#include <QChar>

namespace reviewtest {

inline const QString CR = QString(QChar(13));

// A chapter of our own whose four questions cover the answer lines: a plain
// "B", a "D" reading "All of the above.", a teach text, and no valid letter.
inline const char* const kRevision = "Revision";

class ReviewTest : public drilltest::DrillTest {
protected:
    void addRevisionChapter()
    {
        exec("INSERT INTO Chapters (Chapter, Line) VALUES (?, '')", {kRevision});
        const char* rows[][8] = {
            {"1", "B", "Which gas?", "Argon", "Oxygen", "Helium", "Neon", ""},
            {"2", "d", "Which of these?", "Heat", "Fuel", "Air", "All of the above.", ""},
            {"3", "A", "First in?", "Size-up", "Attack", "Search", "Vent", "Look before you leap."},
            {"4", "", "Odd one?", "W", "X", "Y", "Z", ""},
        };
        for (const auto& r : rows)
            exec("INSERT INTO Questions (Chapter, QNUM, Call, FF, Answer, Question, A, B, C, D, Teach) "
                 "VALUES (?, ?, ?, '1', ?, ?, ?, ?, ?, ?, ?)",
                 {kRevision, r[0], QString::number(900 + QString::fromLatin1(r[0]).toInt()), r[1], r[2], r[3], r[4],
                  r[5], r[6], r[7]});
    }

    frmRead& review()
    {
        push("cmdReview1");
        frmRead* r = plat::ifOpen<frmRead>();
        EXPECT_NE(r, nullptr);
        return *r;
    }
    // The review text with its line ends as CR, as the entries are built.
    static QString reviewText(const frmRead& r) { return r.txtRead().Text().replace(QChar(10), QChar(13)); }
    static QString withCR(QString text) { return text.replace(QLatin1Char('|'), QChar(13)); }

    QStringList said()
    {
        fakes.speech->finishAll();
        return fakes.speech->spoken();
    }
};

} // namespace reviewtest
