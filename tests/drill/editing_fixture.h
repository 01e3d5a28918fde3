#pragma once
// The question editor as the user reaches it: the drill window opened on a
// chapter, the edit lock clicked, keys typed into its fields, its buttons
// pushed and message boxes answered; the bank read back through the test's
// own connection.
#include "sets_fixture.h"

#include <QLabel>
#include <QTextEdit>

namespace editingtest {

using setstest::kFire;
using setstest::kOfficers;
using setstest::kVentilation;

class EditingTest : public setstest::SetsTest {
protected:
    QString state() const { return text("lblState"); }
    // A click on the edit lock label.
    void clickLock() const
    {
        QTest::mouseClick(w().ctl<plat::Label>(QStringLiteral("lblState")).label(), Qt::LeftButton);
    }
    void unlock() const
    {
        clickLock();
        ASSERT_EQ(state(), "Unlocked");
    }
    QWidget* editor(const char* name) const
    {
        plat::Control* c = w().findControl(QLatin1String(name));
        if (auto* a = dynamic_cast<plat::TextArea*>(c))
            return a->edit();
        return static_cast<plat::TextField*>(c)->edit();
    }
    // Replaces a field's text by typing: select all, then the keys.
    void type(const char* name, const QString& keys) const
    {
        QWidget* e = editor(name);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, keys);
    }
    // Long or unusual texts go in as a paste would, then one key starts the edit.
    void paste(const char* name, const QString& text) const
    {
        plat::Control* c = w().findControl(QLatin1String(name));
        if (auto* a = dynamic_cast<plat::TextArea*>(c))
            a->setText(text);
        else
            static_cast<plat::TextField*>(c)->setText(text);
        QTest::keyClick(editor(name), Qt::Key_End);
    }
    // The Examforge panel opened by Transport, a destination chosen in its list.
    void chooseDestination(const QString& chapter)
    {
        push("cmdTransfer");
        auto& l = list("List1");
        const int row = rows(l).indexOf(chapter);
        ASSERT_GE(row, 0);
        click(l, row);
    }
    qint64 shownId() const { return w().rs && !w().rs->EOF_() ? w().rs->Field("ID").toLongLong() : -1; }
    QString columnOf(qint64 id, const char* column)
    {
        return value(QStringLiteral("SELECT %1 FROM Questions WHERE ID = ?").arg(QLatin1String(column)), {id});
    }
    int bankCount() { return value("SELECT COUNT(*) FROM Questions").toInt(); }
    // The first column of a statement's rows.
    QStringList cells(const QString& sql, const data::Params& params = {})
    {
        QStringList out;
        auto rs = testenv::openBank()->SQLSelect(sql, params);
        for (; rs && !rs->EOF_(); rs->MoveNext())
            out << rs->cell(0);
        return out;
    }
    QStringList chapterNumbers(const QString& chapter)
    {
        return cells("SELECT QNUM FROM Questions WHERE Chapter = ? ORDER BY rowid", {chapter});
    }
    static QStringList oneTo(int n)
    {
        QStringList out;
        for (int i = 1; i <= n; ++i)
            out << QString::number(i);
        return out;
    }
};

} // namespace editingtest
