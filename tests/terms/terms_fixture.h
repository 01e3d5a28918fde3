#pragma once
// Opens the terminology and vocabulary windows on a fresh sample bank and
// plays the user's part: typing, clicking list rows, pushing buttons. The
// bank is checked through a connection of the test's own.
#include "support/TestEnv.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"
#include "platform/SpellTextArea.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <ostream>

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace termstest {

// Types a text key by key, letters beyond ASCII included (QTest's own
// typing knows ASCII only).
inline void keys(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 128) {
            QTest::keyClick(widget, ch.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
    }
}

inline const QString kFirstStored = QStringLiteral("Autoignition temperature");

class TermsTest : public testenv::ProgramTest {
protected:
    frmTerms& open() { return plat::instance<frmTerms>(); }

    // --- the bank, through the test's own connection
    void exec(const QString& sql, const data::Params& params = {})
    {
        ASSERT_TRUE(testenv::openBank()->SQLExecute(sql, params)) << sql.toStdString();
    }
    QStringList column(const QString& sql, const data::Params& params = {})
    {
        QStringList out;
        auto rs = testenv::openBank()->SQLSelect(sql, params);
        for (; rs && !rs->EOF_(); rs->MoveNext())
            out << rs->cell(0);
        return out;
    }
    QString value(const QString& sql, const data::Params& params = {})
    {
        const QStringList c = column(sql, params);
        return c.isEmpty() ? QString() : c.first();
    }
    int countOf(const QString& table) { return value("SELECT COUNT(*) FROM " + table).toInt(); }
    // Every row of a table as text, to see that nothing changed.
    QStringList dump(const QString& table)
    {
        QStringList out;
        auto rs = testenv::openBank()->SQLSelect("SELECT * FROM " + table + " ORDER BY rowid");
        for (; rs && !rs->EOF_(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->columnCount(); ++i)
                cells << rs->cell(i);
            out << cells.join('|');
        }
        return out;
    }

    // --- the user's part
    static void type(plat::TextField& field, const QString& text) { keys(field.edit(), text); }
    // Typing in a text area goes on at the end of its text.
    static void type(plat::TextArea& area, const QString& text)
    {
        area.edit()->setFocus();
        area.edit()->moveCursor(QTextCursor::End);
        keys(area.edit(), text);
    }
    // Selects all of an area's text and types over it (Backspace for none).
    static void retype(plat::TextArea& area, const QString& text)
    {
        area.edit()->setFocus();
        QTest::keyClick(area.edit(), Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(area.edit(), Qt::Key_Backspace);
        else
            keys(area.edit(), text);
    }
    static void retype(plat::TextField& field, const QString& text)
    {
        field.edit()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field.edit(), Qt::Key_Backspace);
        else
            keys(field.edit(), text);
    }
    template <class List>
    static int rowOf(List& list, const QString& text)
    {
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i) == text)
                return i;
        return -1;
    }
    // A row's centre on the list's viewport, the row scrolled into sight.
    static QPoint rowCentre(plat::Listbox& list, int row)
    {
        QTreeWidgetItem* item = list.tree()->topLevelItem(row);
        list.tree()->scrollToItem(item);
        return list.tree()->visualItemRect(item).center();
    }
    static QPoint rowCentre(plat::TextList& list, int row)
    {
        const QModelIndex index = list.view()->model()->index(row, 0);
        list.view()->scrollTo(index);
        return list.view()->visualRect(index).center();
    }
    static QWidget* viewportOf(plat::Listbox& list) { return list.tree()->viewport(); }
    static QWidget* viewportOf(plat::TextList& list) { return list.view()->viewport(); }
    template <class List>
    static void click(List& list, const QString& text)
    {
        const int row = rowOf(list, text);
        ASSERT_GE(row, 0) << "no row " << text.toStdString();
        QTest::mouseClick(viewportOf(list), Qt::LeftButton, Qt::NoModifier, rowCentre(list, row));
    }
    // Press, release, double click, release, as the platform delivers it.
    template <class List>
    static void doubleClick(List& list, const QString& text)
    {
        const int row = rowOf(list, text);
        ASSERT_GE(row, 0) << "no row " << text.toStdString();
        const QPoint at = rowCentre(list, row);
        QWidget* viewport = viewportOf(list);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &twice);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    }
    template <class List>
    static QStringList rows(List& list)
    {
        QStringList out;
        for (int i = 0; i < list.ListCount(); ++i)
            out << list.List(i);
        return out;
    }
    static void clickLabel(plat::Label& label)
    {
        QTest::mouseClick(label.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    // What is on show, in the four display controls.
    static QStringList shown(frmTerms& w)
    {
        return {w.txtTerm().Text(), w.txtDef().Text(), w.lblTerm().Text(), w.lblDef().Text()};
    }
    QString defOf(const QString& term) { return value("SELECT def FROM Terms WHERE terms = ?", {term}); }
};

} // namespace termstest
