#pragma once
// The question editor as the user reaches it: the drill window opened on a
// chapter, the edit lock clicked, keys typed into its fields, its buttons
// pushed and message boxes answered; the bank read back through the test's
// own connection.
#include "sets_fixture.h"

#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextEdit>

namespace editingtest {

using setstest::kFire;
using setstest::kOfficers;
using setstest::kVentilation;

// The application's folder while it lives: a fresh one with the folders
// "Pictures" and "Video", where attachments are found by their bare names.
class AppFolder {
public:
    AppFolder() : usual_(plat::files::applicationFolder())
    {
        for (const char* folder : {"Pictures", "Video"})
            QDir(dir_.path()).mkpath(QLatin1String(folder));
        plat::files::setApplicationFolder(dir_.path());
    }
    ~AppFolder() { plat::files::setApplicationFolder(usual_); }
    AppFolder(const AppFolder&) = delete;
    AppFolder& operator=(const AppFolder&) = delete;
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString usual_;
};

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
    // Three chapters of the editor's own: "Pump Operations" with 4
    // questions, "Ladder Work" with 2 (the first with a video), and "Rope
    // Rescue" with none.
    void addStudyChapters()
    {
        for (const char* chapter : {"Pump Operations", "Ladder Work", "Rope Rescue"})
            exec("INSERT INTO Chapters (Chapter, Line) VALUES (?, '')", {QString::fromLatin1(chapter)});
        struct Row { const char* chapter; int qnum; const char* video; };
        const Row rows[] = {{"Pump Operations", 1, ""}, {"Pump Operations", 2, ""}, {"Pump Operations", 3, ""},
                            {"Pump Operations", 4, ""}, {"Ladder Work", 1, "ladder.mp4"}, {"Ladder Work", 2, ""}};
        int call = 900;
        for (const Row& row : rows) {
            const QString chapter = QString::fromLatin1(row.chapter);
            const QString n = QString::number(row.qnum);
            exec("INSERT INTO Questions (Chapter, QNUM, Call, FF, Answer, Question, A, B, C, D, Video) "
                 "VALUES (?, ?, ?, '1', 'B', ?, ?, ?, ?, ?, ?)",
                 {chapter, n, QString::number(++call), chapter + " question " + n, "First " + n, "Second " + n,
                  "Third " + n, "Fourth " + n, QString::fromLatin1(row.video)});
        }
    }
    // Every row of the tables a command could store or grade into, read
    // through the test's own connection.
    QString bankDigest()
    {
        QString out;
        for (const char* sql : {"SELECT * FROM Questions ORDER BY ID", "SELECT * FROM Chapters ORDER BY rowid",
                                "SELECT * FROM Mark WHERE XX <> '' ORDER BY ID"}) {
            auto rs = testenv::openBank()->SQLSelect(QString::fromLatin1(sql));
            for (; rs && !rs->EOF_(); rs->MoveNext()) {
                for (int c = 0; c < rs->columnCount(); ++c)
                    out += rs->cell(c) + QLatin1Char('|');
                out += QLatin1Char('\n');
            }
        }
        return out;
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
