#pragma once
// Drilling as the user does: the contents window opens, its hand-off fields
// name the chapter (as its launches leave them), the drill window is reached,
// and the test chooses options and pushes buttons, then reads the fields and
// the question bank.
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "support/TestEnv.h"

#include <QStringList>

namespace drilltest {

inline const char* const kFire = "Fire Behaviour";   // 21 questions in the sample bank
inline const char* const kVentilation = "Ventilation";

class DrillTest : public testenv::ProgramTest {
protected:
    // The contents window with the chapter chosen (or "All"), as a choice in
    // its list leaves it; `state` is the stored answer mode.
    frmContents& contents(const QString& key, const QString& state = QStringLiteral("Use Answer Button"))
    {
        exec("UPDATE Settings1 SET state = ?", {state});
        contents::installMenuBar1();
        frmContents& c = plat::instance<frmContents>();
        c.txtK().setText(key);
        c.txtChapter().setText(key);
        c.txtLastScore().setText(value("SELECT Line FROM Chapters WHERE UPPER(Chapter) = UPPER(?)", {key}));
        return c;
    }
    // Opens the drill window on a chapter key as "Load Chapter" does.
    frmMain& open(const QString& key, const QString& state = QStringLiteral("Use Answer Button"))
    {
        contents(key, state);
        frmMain& w = frmMainWindow();
        drill = &w;
        return w;
    }

    frmMain& w() const { return *drill; }
    QString text(const char* name) const
    {
        plat::Control* c = w().findControl(QLatin1String(name));
        if (auto* f = dynamic_cast<plat::TextField*>(c)) return f->Text();
        if (auto* l = dynamic_cast<plat::Label*>(c)) return l->Text();
        if (auto* a = dynamic_cast<plat::TextArea*>(c)) return a->Text();
        if (auto* b = dynamic_cast<plat::PushButton*>(c)) return b->Caption();
        ADD_FAILURE() << "no text control " << name;
        return {};
    }
    void setText(const char* name, const QString& t) const { w().ctl<plat::TextField>(QLatin1String(name)).setText(t); }
    bool shown(const char* name) const { return w().findControl(QLatin1String(name))->Visible(); }
    bool itemShown(const char* item) const { return w().menuItem(QLatin1String(item)).Visible(); }
    void push(const char* name) const { w().push(QLatin1String(name)); }
    void choose(const QString& letter) const
    {
        w().ctl<plat::RadioButton>(QStringLiteral("opt") + letter).setValue(true);
    }
    QString rightLetter() const { return text("txtAnswer").toUpper(); }
    QString wrongLetter() const { return rightLetter() == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A"); }
    void menu(const char* item) const { w().menuItem(QLatin1String(item)).Push(); }
    QString position() const { return text("txtSet"); }

    // The bank, through the test's own connection.
    void exec(const QString& sql, const data::Params& params = {})
    {
        ASSERT_TRUE(testenv::openBank()->SQLExecute(sql, params)) << sql.toStdString();
    }
    QString value(const QString& sql, const data::Params& params = {})
    {
        auto rs = testenv::openBank()->SQLSelect(sql, params);
        return rs ? rs->cell(0) : QStringLiteral("<rejected>");
    }
    // Columns of the question shown, by its bank-wide number.
    QString column(const char* name, const QString& call = {})
    {
        return value(QStringLiteral("SELECT %1 FROM Questions WHERE Call = ?").arg(QLatin1String(name)),
                     {call.isNull() ? text("txtCall") : call});
    }
    QString mark(int position)
    {
        return value(QStringLiteral("SELECT XX FROM Mark WHERE ID = ?"), {QString::number(position)});
    }
    int markedCount() { return value(QStringLiteral("SELECT COUNT(*) FROM Mark WHERE XX = 'X'")).toInt(); }
    QString setting(const char* column)
    {
        return value(QStringLiteral("SELECT %1 FROM Settings1").arg(QLatin1String(column)));
    }
    // A popup's rows, in order.
    static QStringList popupRows(const plat::PopupMenu& popup)
    {
        QStringList rows;
        for (int row = 0; row < popup.ListCount(); ++row)
            rows << popup.List(row);
        return rows;
    }
    // Every row of every table of the bank but the test's own filler.
    QString wholeBank()
    {
        QString out;
        const data::DatabasePtr bank = testenv::openBank();
        auto tables = bank->SQLSelect(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'Filler' ORDER BY name"));
        for (const QString& table : tables ? testenv::columnOfRows(*tables, QStringLiteral("name")) : QStringList{}) {
            out += table + QLatin1Char('\n');
            auto rs = bank->SQLSelect(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
            for (; rs && !rs->EOF_(); rs->MoveNext()) {
                for (int c = 0; c < rs->columnCount(); ++c)
                    out += rs->cell(c) + QLatin1Char('|');
                out += QLatin1Char('\n');
            }
        }
        return out;
    }

    frmMain* drill = nullptr;
};

} // namespace drilltest
