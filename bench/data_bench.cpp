// The record set against plain SQLite on the same statements, at 1,000,
// 10,000 and 50,000 questions: the whole-bank select, its rows held (the
// cold figure counts: a drill window opens on a fresh connection), a row
// write, and the
// session-mark cursor of a drill set of 100 walked to its end (read as the
// walk goes, beside the plain read of its 100 Mark rows: under 2 ms whatever
// the size of the bank).
#include "BenchSupport.h"
#include "PlainBank.h"
#include "data/Database.h"
#include "data/DrillQueries.h"
#include "data/RecordSet.h"

#include <cstdio>
#include <memory>

using namespace benchsupport;

namespace {

const char* const kWholeBank = "SELECT * FROM Questions";

// Our connection and the plain one, on a generated bank of `questions`.
struct BothSides {
    explicit BothSides(int questions)
        : bank(syntheticBank(questions, 20)), db(std::make_shared<data::Database>(bank)), plain(bank)
    {
        db->Connect();
    }
    QString bank;
    data::DatabasePtr db;
    PlainBank plain;
};

void selectWholeBank(int questions)
{
    BothSides sides(questions);
    measure({"whole-bank select, " + std::to_string(questions),
             {[db = sides.db] { keep(db->SQLSelect(QString::fromLatin1(kWholeBank))->RecordCount()); }},
             {[&sides] { keep(sides.plain.hold(kWholeBank)); }},
             1.5});
}

void walkSessionMarks(int questions)
{
    BothSides sides(questions);
    measure({"session marks of a set of 100, " + std::to_string(questions),
             {[db = sides.db] {
                 auto marks = data::sessionMarks(db);
                 for (int i = 1; i < 100; ++i)
                     marks->MoveNext();
                 keep(marks->Field(QStringLiteral("XX")));
             }},
             {[&sides] { keep(sides.plain.run("select ID, Key, XX from Mark LIMIT 100")); }},
             0, 2, 21});
}

void writeOneRow(int questions)
{
    const QString bank = copyOf(syntheticBank(questions, 20), QStringLiteral("write"));
    auto db = std::make_shared<data::Database>(bank);
    db->Connect();
    auto rs = db->SQLSelect(QString::fromLatin1(kWholeBank));
    rs->MoveLast();
    PlainBank plain(bank);
    const long long last = plain.number("SELECT max(rowid) FROM Questions");
    int flip = 0;
    measure({"one row written, " + std::to_string(questions),
             {[&] {
                 rs->Edit();
                 rs->setField(QStringLiteral("X"), (++flip & 1) ? QStringLiteral("X") : QString());
                 rs->Update();
             }},
             {[&] { plain.update("UPDATE Questions SET X = ? WHERE rowid = ?", {(++flip & 1) ? "X" : ""}, last); }},
             1.2, 0, 21});
}

} // namespace

int main()
{
    // What this process does once, whatever the bank (the record set's
    // patterns for statement texts compiled at their first use), is paid
    // here untimed, as the program pays it at its start.
    {
        BothSides small(100);
        keep(small.db->SQLSelect(QString::fromLatin1(kWholeBank))->RecordCount());
        keep(data::sessionMarks(small.db)->Field(QStringLiteral("XX")));
    }
    printHeading("the record set against plain SQLite");
    for (int n : {1000, 10000, 50000})
        selectWholeBank(n);
    for (int n : {1000, 10000, 50000})
        walkSessionMarks(n);
    for (int n : {1000, 10000, 50000})
        writeOneRow(n);
    printMemory("bench process");
    summary();
}
