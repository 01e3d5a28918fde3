#pragma once
// The simulated exam and the skill sheets as the user reaches them: the
// contents window opens, its hidden buttons are pushed, and the test works
// the window's controls, then reads the fields and the question bank.
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "drill/frmMain.h"
#include "registry/frmNR.h"
#include "registry/frmSkill.h"
#include "support/TestEnv.h"

#include <QStringList>

namespace registrytest {

// The exam categories in list order.
inline const QStringList kCategories = {
    QStringLiteral("NR - Airway, Respiration, And Ventilation"), QStringLiteral("NR - Cardiology And Resuscitation"),
    QStringLiteral("NR - Trauma"), QStringLiteral("NR - Medical And OB-Gyn"), QStringLiteral("NR - EMS Operations"),
    QStringLiteral("NR - All Categories"),
};
inline const char* const kFire = "Fire Behaviour";   // a chapter of the sample bank

class RegistryTest : public testenv::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Each choice of an option is graded and moves on at once.
        exec("UPDATE Settings1 SET state = 'Turbo-Answer'");
    }

    frmContents& contents()
    {
        contents::installMenuBar1();
        return plat::instance<frmContents>();
    }
    frmNR& exam()
    {
        contents().cmdNR().Push();
        return *plat::ifOpen<frmNR>();
    }
    frmSkill& sheets()
    {
        contents().cmdSkill().Push();
        return *plat::ifOpen<frmSkill>();
    }

    // The six categories as chapters with the given high scores (Line), each
    // holding `questions` copies of the first questions of the fire chapter.
    void addCategories(const QStringList& lines, int questions = 5)
    {
        for (int i = 0; i < kCategories.size(); ++i) {
            exec("INSERT INTO Chapters (Chapter, Line) VALUES (?, ?)", {kCategories[i], lines.value(i)});
            exec("INSERT INTO Questions (Question, Answer, QNUM, A, B, C, D, Chapter) "
                 "SELECT Question, Answer, QNUM, A, B, C, D, ? FROM Questions WHERE Chapter = ? ORDER BY ID LIMIT ?",
                 {kCategories[i], QString::fromLatin1(kFire), questions});
        }
    }

    void exec(const QString& sql, const data::Params& params = {})
    {
        ASSERT_TRUE(testenv::openBank()->SQLExecute(sql, params)) << sql.toStdString();
    }
    QString value(const QString& sql, const data::Params& params = {})
    {
        auto rs = testenv::openBank()->SQLSelect(sql, params);
        return rs ? rs->cell(0) : QStringLiteral("<rejected>");
    }
    QString highScore(const QString& chapter)
    {
        return value("SELECT Line FROM Chapters WHERE Chapter = ?", {chapter});
    }

    // The drill window, through its fields as the user sees them.
    static frmMain& drill() { return *plat::ifOpen<frmMain>(); }
    static QString drillText(const char* name)
    {
        return drill().ctl<plat::TextField>(QLatin1String(name)).Text();
    }
    // Answers the question on show rightly or wrongly.
    static void answer(bool right)
    {
        const QString correct = drillText("txtAnswer").toUpper();
        const QString letter = right ? correct : correct == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A");
        drill().ctl<plat::RadioButton>(QStringLiteral("opt") + letter).setValue(true);
    }
};

} // namespace registrytest
