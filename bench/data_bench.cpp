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
        benchsupport::require(db->Connect());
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

// Each side writes to a copy of its own. A cold figure is a connection's
// first write on a copy just made, after the whole-bank read the drill's
// connection does first: the first sync of a fresh file costs several times
// the next one, whoever's code makes it, so each cold run gets a fresh copy
// and the cold figure is the median of kColdWrites such pairs, order
// swapping. The warm runs go on writing to the last copies.
constexpr int kColdWrites = 5;

void writeOneRow(int questions)
{
    const QString source = syntheticBank(questions, 20);
    data::DatabasePtr db;
    data::RecordSetPtr rs;
    std::unique_ptr<PlainBank> plain;
    long long last = 0;
    int oursCopies = 0;
    int plainCopies = 0;
    // Each write changes the cell (SQLite writes nothing for a row written
    // as it stands): its own copy's X goes from empty to "X" and back.
    int oursFlip = 0;
    int plainFlip = 0;
    measure({"one row written, " + std::to_string(questions),
             {[&] {
                  rs->Edit();
                  rs->setField(QStringLiteral("X"), (++oursFlip & 1) ? QStringLiteral("X") : QString());
                  benchsupport::require(rs->Update());
              },
              [&] {
                  if (oursCopies >= kColdWrites && rs)
                      return;
                  rs.reset();
                  oursFlip = 0;
                  db = std::make_shared<data::Database>(copyOf(source, QStringLiteral("ours%1").arg(oursCopies++)));
                  benchsupport::require(db->Connect());
                  rs = db->SQLSelect(QString::fromLatin1(kWholeBank)).set();
                  rs->MoveLast();
              }},
             {[&] { plain->update("UPDATE Questions SET X = ? WHERE rowid = ?", {(++plainFlip & 1) ? "X" : ""}, last); },
              [&] {
                  if (plainCopies >= kColdWrites && plain)
                      return;
                  plain.reset();
                  plainFlip = 0;
                  plain = std::make_unique<PlainBank>(copyOf(source, QStringLiteral("plain%1").arg(plainCopies++)));
                  keep(plain->hold(kWholeBank));
                  last = plain->number("SELECT max(rowid) FROM Questions");
              }},
             1.2, 0, kColdWrites + 16, kColdWrites});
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
