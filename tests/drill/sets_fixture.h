#pragma once
// Question sets as the user reaches them: the drill window opened from the
// contents window on a chapter key, then its menu items, buttons, lists and
// the number prompt used, and the fields, notices and bank read back.
#include "drill/frmInput.h"
#include "drill_fixture.h"

#include <QRect>
#include <QSet>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QtTest/QTest>

namespace setstest {

inline const char* const kFire = "Fire Behaviour";          // 21 questions, Call 1..21
inline const char* const kVentilation = "Ventilation";      // 20 questions
inline const char* const kOfficers = "Officer's Duties";    // 20 questions
inline const char* const kFacades = "Building Construction & Façades";
inline const int kBankSize = 162;

class SetsTest : public drilltest::DrillTest {
protected:
    frmMain& openOn(const char* key) { return open(QString::fromUtf8(key)); }

    // The user's answers to the next questions, in order: 6 Yes, 7 No.
    void answer(std::initializer_list<int> answers)
    {
        for (int a : answers)
            fakes.messages->answers.push_back(a);
    }
    QStringList notices() const { return fakes.messages->notices; }
    QStringList questions() const { return fakes.messages->questions; }

    static frmContents& contentsWindow() { return plat::instance<frmContents>(); }
    plat::ProgressBar& progress() const { return w().ProgressBar1(); }
    plat::Listbox& list(const char* name) const { return w().ctl<plat::Listbox>(QLatin1String(name)); }
    bool enabled(const char* name) const { return w().findControl(QLatin1String(name))->Enabled(); }
    int count() const { return text("txtCount").toInt(); }

    // The bank-wide numbers (Call) of the drill set's rows, in set order.
    QStringList calls() const { return testenv::columnOfRows(*w().rs, QStringLiteral("Call")); }
    // The Call column of a statement's rows, from the test's own connection.
    QStringList bankCalls(const QString& sql, const data::Params& params = {})
    {
        QStringList out;
        auto rs = testenv::openBank()->SQLSelect(sql, params);
        for (; rs && !rs->EOF_(); rs->MoveNext())
            out << rs->Field(QStringLiteral("Call"));
        return out;
    }
    static QSet<QString> asSet(const QStringList& l) { return QSet<QString>(l.cbegin(), l.cend()); }

    // Moves on `steps` questions with Next; the choice left behind is
    // cleared as Timer4 does a moment later.
    void next(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            push("cmdNext");
            auto& later = w().Timer4();
            if (later.Mode() != 0)
                later.fire();
        }
    }
    // Chooses a row of the chapter popup, as the user does.
    void chooseChapter(const QString& chapter)
    {
        auto& popup = w().cmb1();
        for (int i = 0; i < popup.ListCount(); ++i)
            if (popup.List(i) == chapter) {
                popup.setListIndex(i);
                return;
            }
        ADD_FAILURE() << "no chapter " << chapter.toStdString() << " in the popup";
    }
    // A click on a list row, then a double click on it, with the mouse.
    static QPoint rowCentre(plat::Listbox& l, int row)
    {
        return l.tree()->visualItemRect(l.tree()->topLevelItem(row)).center();
    }
    static void click(plat::Listbox& l, int row)
    {
        QTest::mouseClick(l.tree()->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(l, row));
    }
    // A double click as the platform delivers it: press, release, double
    // click, release.
    static void doubleClickAt(plat::Listbox& l, const QPoint& at)
    {
        QWidget* viewport = l.tree()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &twice);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    }
    static void doubleClick(plat::Listbox& l, int row) { doubleClickAt(l, rowCentre(l, row)); }
    static QStringList rows(plat::Listbox& l, int column = 0)
    {
        QStringList out;
        for (int i = 0; i < l.ListCount(); ++i)
            out << l.Cell(i, column);
        return out;
    }
    // The drill window is gone (closed without its Exit).
    static bool drillClosed() { return plat::ifOpen<frmMain>() == nullptr; }
};

} // namespace setstest
