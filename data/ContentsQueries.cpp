#include "data/ColumnTable.h"
#include "data/ContentsQueries.h"
#include "platform/Text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <system_error>

namespace data {

namespace {

// One column of the current row: edit, assign, update; false, writing
// nothing, when there is no current row.
bool storeColumn(const RecordSetPtr& row, const QString& column, const QString& value)
{
    if (!row || row->EOF_())
        return false;
    row->Edit();
    row->setField(column, value);
    return row->Update();
}

} // namespace

Read<long long> countBank(const DatabasePtr& db) { return readNumber(db, QStringLiteral("SELECT COUNT(*) AS n FROM Questions")); }

Read<long long> countChapter(const DatabasePtr& db, const QString& chapter)
{
    return readNumber(db, QStringLiteral("SELECT COUNT(*) AS n FROM Questions WHERE UPPER(Chapter) = UPPER(?)"), {chapter});
}

namespace {

// The figures; nothing when the statement fails.
std::optional<ChapterStatistics> gatherStatistics(const DatabasePtr& db, const QString& key, bool wholeBank)
{
    // Clearing the question markers alone leaves questions in the Question
    // Memory that no longer count as answered: a correct answer is one given
    // since the last reset and not remembered as wrong. The wrong questions'
    // texts come back as one JSON array, and a chapter's row carries the
    // bank's count, so that one statement gives everything.
    //
    // A chapter's rows are found through the index on Questions(Chapter): the
    // few stored spellings of the chapter names are gathered first, each by
    // one step along the index to the next name above the last (rather than
    // by reading every entry of it), and those that fold to the key's letters
    // pick the rows. A name stored in other letter cases or accents' cases is
    // found as UPPER(Chapter) = UPPER(?) finds it.
    //
    // Only "R" and "r" fold to "R" (and "X" and "x" to "X"), so the markers
    // are compared under NOCASE, which folds ASCII letters alone, rather than
    // through our UPPER on every row (or through IN, which looks each row up
    // in a table of its list); the cast reads a marker stored as a blob or
    // number as UPPER does.
    const QString figures = QStringLiteral(
        "SELECT COUNT(*), SUM(CAST(Remember AS TEXT) = 'R' COLLATE NOCASE), "
        "SUM(CAST(Remember AS TEXT) = 'X' COLLATE NOCASE), "
        "SUM(CAST(Remember AS TEXT) = 'X' COLLATE NOCASE AND CAST(COALESCE(X, '') AS TEXT) <> 'X' COLLATE NOCASE), "
        "json_group_array(Question) FILTER (WHERE CAST(X AS TEXT) = 'X' COLLATE NOCASE)%1 FROM Questions");
    QString sql = figures.arg(QString());
    Params params;
    if (!wholeBank) {
        sql = QStringLiteral("WITH RECURSIVE spellings(Chapter) AS (SELECT MIN(Chapter) FROM Questions UNION ALL "
                             "SELECT (SELECT MIN(q.Chapter) FROM Questions AS q WHERE q.Chapter > s.Chapter) "
                             "FROM spellings AS s WHERE s.Chapter IS NOT NULL) ")
            + figures.arg(QStringLiteral(", (SELECT COUNT(*) FROM Questions)"))
            + QStringLiteral(" WHERE Chapter IN (SELECT Chapter FROM spellings WHERE UPPER(Chapter) = UPPER(?))");
        params.emplace_back(key);
    }
    ChapterStatistics s;
    const Read<RecordSet> row = db ? db->SQLSelect(sql, params) : Read<RecordSet>();
    if (!row)
        return std::nullopt;
    if (row->EOF_())
        return s;
    const auto whole = [&row](int column) { return static_cast<long long>(plat::Val(row->cell(column))); };
    s.questions = whole(0);
    s.unanswered = whole(1);
    s.answered = whole(2);
    s.answeredCorrectly = whole(3);
    const QJsonArray texts = QJsonDocument::fromJson(row->cell(4).toUtf8()).array();
    s.incorrect.reserve(texts.size());
    for (const QJsonValue& text : texts)
        s.incorrect << text.toString();
    s.bank = wholeBank ? s.questions : whole(5);
    return s;
}

} // namespace

Read<ChapterStatistics> chapterStatistics(const DatabasePtr& db, const QString& key, bool wholeBank)
{
    std::optional<ChapterStatistics> figures = gatherStatistics(db, key, wholeBank);
    return figures ? Read<ChapterStatistics>(std::move(*figures)) : Read<ChapterStatistics>();
}

std::future<OpeningRead> openingStatistics(const QString& bankPath, bool (*isWholeBank)(const QString& key))
{
    auto gather = [bankPath, isWholeBank]() -> OpeningRead {
        const auto db = std::make_shared<Database>(bankPath);
        const auto failed = [&db] { return OpeningRead{std::nullopt, db->trouble(), db->ErrorMessage()}; };
        if (!db->Connect())
            return failed();
        const Read<RecordSet> stored = lastSession(db);
        if (!stored)
            return failed();
        OpeningStatistics opening;
        opening.key = readLastSession(&*stored).chapter;
        std::optional<ChapterStatistics> figures = gatherStatistics(db, opening.key, isWholeBank(opening.key));
        if (!figures)
            return failed();
        opening.figures = std::move(*figures);
        return {std::move(opening), BankTrouble::None, {}};
    };
    try {
        return std::async(std::launch::async, gather);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, [] { return OpeningRead{}; });
    }
}

bool resetStatistics(const DatabasePtr& db, const QString& key, bool wholeBank)
{
    if (!db)
        return false;
    if (wholeBank)
        return db->SQLExecute(QStringLiteral("UPDATE Questions SET X = '', Remember = 'R'"));
    return db->SQLExecute(QStringLiteral("UPDATE Questions SET X = '', Remember = 'R' WHERE UPPER(Chapter) = UPPER(?)"),
                          {key});
}

Read<RecordSet> chaptersNamed(const DatabasePtr& db, const QString& name)
{
    return db ? db->SQLSelect(QStringLiteral("SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)"), {name})
              : Read<RecordSet>();
}

Read<RecordSet> chapterByName(const DatabasePtr& db, const QString& name)
{
    const Read<RecordSet> rows = chaptersNamed(db, name);
    if (!rows)
        return rows;
    for (rows->MoveFirst(); !rows->EOF_(); rows->MoveNext())
        if (chapterName(&*rows) == name)
            return rows;
    rows->MoveFirst();
    return rows;
}

Read<RecordSet> lastSession(const DatabasePtr& db)
{
    return db ? db->SQLSelect(QStringLiteral(
                    "SELECT Correct, Incorrect, Score, Count, Total, Chapter, balloon, Date1, Time1, skin, First, User "
                    "FROM Settings1"))
              : Read<RecordSet>();
}

Read<RecordSet> recallRows(const DatabasePtr& db)
{
    return db ? db->SQLSelect(QStringLiteral("select * from Recall")) : Read<RecordSet>();
}

Read<QString> windowMode(const DatabasePtr& db)
{
    const Read<RecordSet> recall = recallRows(db);
    if (!recall)
        return {};
    return recall->Field(QStringLiteral("Count"));
}

Read<QString> storeWindowMode(const DatabasePtr& db, const QString& mode)
{
    const Read<RecordSet> recall = recallRows(db);
    if (!recall)
        return {};
    if (recall->EOF_())
        return QString();
    if (!storeColumn(recall.set(), QStringLiteral("Count"), mode))
        return {};
    return recall->Field(QStringLiteral("Count"));
}

namespace {

// Each figure of the last session beside the column that stores it.
constexpr Column<LastSessionRow, QString> kLastSessionColumns[] = {
    {"Correct", &LastSessionRow::correct}, {"Incorrect", &LastSessionRow::incorrect},
    {"Score", &LastSessionRow::score},     {"Count", &LastSessionRow::lastQuestion},
    {"Total", &LastSessionRow::total},     {"Chapter", &LastSessionRow::chapter},
    {"balloon", &LastSessionRow::duration}, {"Date1", &LastSessionRow::date},
    {"Time1", &LastSessionRow::time},      {"skin", &LastSessionRow::skin},
    {"First", &LastSessionRow::firstName}, {"User", &LastSessionRow::user},
};

// The figures a session stores, in the order they are assigned.
constexpr Column<LastSessionRow, QString> kStoredSessionColumns[] = {
    {"Correct", &LastSessionRow::correct}, {"Incorrect", &LastSessionRow::incorrect},
    {"Score", &LastSessionRow::score},     {"Count", &LastSessionRow::lastQuestion},
    {"balloon", &LastSessionRow::duration}, {"Date1", &LastSessionRow::date},
    {"Time1", &LastSessionRow::time},      {"Total", &LastSessionRow::total},
    {"Chapter", &LastSessionRow::chapter},
};

} // namespace

LastSessionRow readLastSession(const RecordSet* rs) { return readColumns(rs, kLastSessionColumns); }

bool storeLastSession(const RecordSetPtr& row, const LastSessionRow& figures)
{
    return writeColumns(row, figures, kStoredSessionColumns,
                        [](const QString& figure) { return std::optional<QString>(figure.trimmed()); });
}

QString chapterName(const RecordSet* rs) { return rs ? rs->Field(QStringLiteral("Chapter")) : QString(); }

struct ChapterRows {
    static ListedChapter listed(const QString& name) { return ListedChapter(name); }
};

ChapterLookup listedChapter(const DatabasePtr& db, const QString& name)
{
    const Read<RecordSet> row = chapterByName(db, name);
    if (!row)
        return {};
    if (row->EOF_())
        return std::optional<ListedChapter>();
    return std::optional<ListedChapter>(ChapterRows::listed(chapterName(&*row)));
}

std::optional<ListedChapter> makeChapter(const DatabasePtr& db, const QString& name)
{
    if (!db)
        return std::nullopt;
    DatabaseRecord record;
    record.Column(QStringLiteral("Chapter"), name);
    if (!db->InsertRecord(QStringLiteral("Chapters"), record))
        return std::nullopt;
    return ChapterRows::listed(name);
}

std::optional<ListedChapter> renameChapter(const DatabasePtr& db, const QString& chapter, const QString& name)
{
    const Read<RecordSet> row = chapterByName(db, chapter);
    if (!row || !storeColumn(row.set(), QStringLiteral("Chapter"), name))
        return std::nullopt;
    return ChapterRows::listed(name);
}

bool storeQuestionChapter(const RecordSetPtr& row, const ListedChapter& chapter)
{
    return storeColumn(row, QStringLiteral("Chapter"), chapter.name());
}

bool insertQuestionCopy(const DatabasePtr& db, const RecordSet& source, qint64 call, const ListedChapter& chapter)
{
    if (!db)
        return false;
    DatabaseRecord record;
    for (const char* column : {"Question", "Answer", "QNUM", "A", "B", "C", "D"})
        record.Column(QLatin1String(column), source.Field(QLatin1String(column)));
    record.Column(QStringLiteral("Call"), QString::number(call));
    record.Column(QStringLiteral("Chapter"), chapter.name());
    for (const char* column : {"Memo", "Remember", "Teach", "FF"})
        record.Column(QLatin1String(column), source.Field(QLatin1String(column)));
    return db->InsertRecord(QStringLiteral("Questions"), record);
}

QString highScore(const RecordSet* rs) { return rs ? rs->Field(QStringLiteral("Line")) : QString(); }

bool storeHighScore(const RecordSetPtr& row, const QString& score)
{
    return storeColumn(row, QStringLiteral("Line"), score);
}

} // namespace data
