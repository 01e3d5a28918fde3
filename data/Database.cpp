#include "data/Database.h"
#include "data/Bank.h"
#include "data/RecordSet.h"
#include "data/SqlText.h"
#include "data/StoredText.h"
#include "platform/Files.h"
#include "platform/GuiThread.h"
#include "platform/LargePages.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <sqlite3.h>
#include <system_error>
#include <thread>

namespace data {

namespace {

constexpr const char* kRowidAlias = "__tv_rowid";

// SQLite's own UPPER and LOWER fold only ASCII letters, so "Ö" and "ö" would
// differ in every comparison of chapter names, keys and searches. These take
// Qt's case mapping for every letter; NULL stays NULL and numbers stay numbers.
void foldCase(sqlite3_context* ctx, int, sqlite3_value** argv, bool upper)
{
    sqlite3_value* argument = argv[0];
    if (sqlite3_value_type(argument) != SQLITE_TEXT && sqlite3_value_type(argument) != SQLITE_BLOB) {
        sqlite3_result_value(ctx, argument);
        return;
    }
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(argument));
    const int size = sqlite3_value_bytes(argument);
    // Plain ASCII folds as Qt folds it, byte by byte: searches run this on
    // every row, and most texts hold no other letters.
    if (std::all_of(bytes, bytes + size, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        auto* folded = static_cast<char*>(sqlite3_malloc(size + 1));
        if (!folded) {
            sqlite3_result_error_nomem(ctx);
            return;
        }
        const char from = upper ? 'a' : 'A';
        for (int i = 0; i < size; ++i) {
            const char c = bytes[i];
            folded[i] = c >= from && c <= from + 25 ? static_cast<char>(c ^ 0x20) : c;
        }
        sqlite3_result_text(ctx, folded, size, sqlite3_free);
        return;
    }
    const QString text = QString::fromUtf8(bytes, size);
    const QByteArray folded = (upper ? text.toUpper() : text.toLower()).toUtf8();
    sqlite3_result_text(ctx, folded.constData(), static_cast<int>(folded.size()), SQLITE_TRANSIENT);
}

void upperFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) { foldCase(ctx, argc, argv, true); }
void lowerFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) { foldCase(ctx, argc, argv, false); }

int registerCaseFunctions(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    int rc = sqlite3_create_function(db, "UPPER", 1, flags, nullptr, upperFunction, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "LOWER", 1, flags, nullptr, lowerFunction, nullptr, nullptr);
    return rc;
}

// A chapter's rows are found through a plain index on Questions(Chapter):
// plain, so that the other programs that write the bank keep it up to date
// without our UPPER. A bank made without it gets it on first use; failing to
// add it (a full disk, say) only leaves the chapter statements slower.
void addChapterIndex(sqlite3* db)
{
    sqlite3_exec(db, "CREATE INDEX IF NOT EXISTS QuestionsChapter ON Questions(Chapter)", nullptr, nullptr, nullptr);
}

// Statements here always read one table; remembering which lets a record set
// write its current row back by rowid.
QString singleTableOf(const QString& sql)
{
    static const QRegularExpression from(
        QStringLiteral(R"(^\s*select\s+(?!distinct\b).*?\bfrom\s+([A-Za-z_][A-Za-z0-9_]*)\s*(?:$|where\b|order\b|limit\b|;))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression joins(QStringLiteral(R"(\bjoin\b|\bgroup\s+by\b|\bunion\b)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const auto match = from.match(sql);
    if (!match.hasMatch() || joins.match(sql).hasMatch())
        return {};
    return match.captured(1);
}

QString withRowid(const QString& sql)
{
    static const QRegularExpression select(QStringLiteral(R"(^\s*select\s+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    const auto match = select.match(sql);
    return QStringLiteral("SELECT rowid AS %1, ").arg(QLatin1String(kRowidAlias)) + sql.mid(match.capturedEnd());
}

// The table a statement reads whole ("select ... from T", no clauses), in
// the order of its scan; empty for any other statement.
QString wholeTableOf(const QString& sql)
{
    static const QRegularExpression clause(QStringLiteral(R"(\b(where|order|limit)\b)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return clause.match(sql).hasMatch() ? QString() : singleTableOf(sql);
}

bool bindAll(sqlite3_stmt* stmt, const Params& params)
{
    int position = 1;
    for (const QVariant& value : params) {
        int rc;
        switch (value.typeId()) {
        // Every whole-number type binds as a number (std::int64_t is a
        // long here, size_t an unsigned long): bound as text, it would
        // compare above every number in the statement.
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(stmt, position, value.toLongLong());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(stmt, position, value.toDouble());
            break;
        default:
            if (value.isNull() && value.typeId() != QMetaType::QString) {
                rc = sqlite3_bind_null(stmt, position);
            } else {
                const QByteArray utf8 = toStored(value.toString());
                rc = sqlite3_bind_text(stmt, position, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
            }
        }
        if (rc != SQLITE_OK)
            return false;
        ++position;
    }
    return true;
}

} // namespace

namespace {
int lockWaitMs = 5000;
// Read by connections on other threads too.
std::atomic<bool> lockedInStep = false;
// Each connection keeps up to 2 MB of the bank's pages in memory. Taken from
// fresh memory, every 4 KB of it first written costs the kernel a fault: the
// contents window's first chapter statistics filled its connection's cache
// with some 500 pages and paid twice what the later clicks did. The pages
// come instead from one pool of large pages shared by the connections, laid
// in by a helper while the program starts (past the pool SQLite takes its
// own memory, as before). SQLite takes such a pool only before its first
// connection; where it is already running, nothing changes.
void givePageCacheItsPool()
{
    constexpr std::size_t kPoolBytes = 2 * plat::kLargePage;
    constexpr int kPageBytes = 4096;   // the bank's page size
    int header = 0;
    if (sqlite3_config(SQLITE_CONFIG_PCACHE_HDRSZ, &header) != SQLITE_OK)
        return;
    const int slot = (kPageBytes + header + 7) / 8 * 8;
    static const plat::LargeBlock pool = plat::mapLargePages(kPoolBytes);
    if (!pool.memory
        || sqlite3_config(SQLITE_CONFIG_PAGECACHE, pool.memory.get(), slot, int(pool.length / std::size_t(slot)))
               != SQLITE_OK)
        return;
    try {
        std::thread([] { plat::layInLargePages(pool, 0); }).detach();
    } catch (const std::system_error&) {
        // No helper to be had: the pages are laid in as they are first used.
    }
}

} // namespace

void setLockWait(int milliseconds) { lockWaitMs = milliseconds; }
int lockWait() { return lockWaitMs; }

bool lockedThisStep() { return lockedInStep; }

void foundLocked()
{
    // Without an event loop (the bank tools) no step ends: nothing is kept.
    if (lockedInStep || !QCoreApplication::instance())
        return;
    lockedInStep = true;
    QTimer::singleShot(0, [] { lockedInStep = false; });
}

QString bankPath()
{
    return QDir(plat::files::documentsFolder()).filePath(QStringLiteral("Quillmoor Data/QZ7CD.rsd"));
}

Database::Database(QString path) : path_(std::move(path)) {}

Database::~Database()
{
    if (db_)
        sqlite3_close_v2(db_);
}

bool Database::Connect()
{
    return connect(false);
}

bool Database::ConnectBank()
{
    return connect(true);
}

bool Database::connect(bool bankTables)
{
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    trouble_ = checkBankPlace(path_, error_);
    if (trouble_ != BankTrouble::None)
        return false;
    if (lockedThisStep()) {
        trouble_ = BankTrouble::InUse;
        error_ = QString::fromUtf8(sqlite3_errstr(SQLITE_BUSY));
        return false;
    }
    static const bool pooled = (givePageCacheItsPool(), true);
    (void)pooled;
    sqlite3* db = nullptr;
    const QByteArray file = path_.toUtf8();
    int rc = sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        // Several windows hold connections on the same file: wait for each
        // other rather than failing with "database is locked".
        sqlite3_busy_timeout(db, lockWaitMs);
        rc = registerCaseFunctions(db);
    }
    if (rc == SQLITE_OK) {
        // A file that is not a database opens fine and only fails on first read.
        trouble_ = checkBank(db, path_, bankTables, error_);
    } else {
        error_ = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
        trouble_ = BankTrouble::Unreadable;
    }
    if (trouble_ != BankTrouble::None) {
        sqlite3_close_v2(db);
        return false;
    }
    if (bankTables)
        addChapterIndex(db);
    db_ = db;
    error_.clear();
    return true;
}

bool Database::refusedAtOnce()
{
    // Inside its own transaction the connection holds a lock that lets it go on.
    if (!lockedThisStep() || inTransaction())
        return false;
    error_ = QString::fromUtf8(sqlite3_errstr(SQLITE_BUSY));
    refusal_ = SQLITE_BUSY;
    return true;
}

sqlite3_stmt* Database::prepareSelect(const QString& sql, const Params& params, const QString& table, bool& hasRowid)
{
    sqlite3_stmt* stmt = nullptr;
    hasRowid = false;
    if (refusedAtOnce())
        return nullptr;
    if (!table.isEmpty()) {
        const QByteArray text = withRowid(sql).toUtf8();
        hasRowid = sqlite3_prepare_v2(db_, text.constData(), text.size(), &stmt, nullptr) == SQLITE_OK;
    }
    if (!hasRowid) {
        const QByteArray text = sql.toUtf8();
        if (const int rc = sqlite3_prepare_v2(db_, text.constData(), text.size(), &stmt, nullptr); rc != SQLITE_OK) {
            failed(rc, true);
            return nullptr;
        }
    }
    if (!bindAll(stmt, params)) {
        error_ = QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return stmt;
}

Read<RecordSet> Database::SQLSelect(const QString& sql, const Params& params)
{
    if (!db_)
        return {};
    const QString table = singleTableOf(sql);
    bool hasRowid = false;
    sqlite3_stmt* stmt = prepareSelect(sql, params, table, hasRowid);
    if (!stmt)
        return {};

    auto rs = emptySetOf(stmt, hasRowid);
    const int rc = readRows(stmt, *rs, hasRowid);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        failed(rc, true);
        return {};
    }
    if (hasRowid)
        rs->table_ = table;
    return Read<RecordSet>(std::move(rs));
}

std::shared_ptr<RecordSet> Database::emptySetOf(sqlite3_stmt* stmt, bool hasRowid)
{
    auto rs = std::shared_ptr<RecordSet>(new RecordSet);
    rs->db_ = weak_from_this();
    const int count = sqlite3_column_count(stmt);
    for (int c = hasRowid ? 1 : 0; c < count; ++c)
        rs->names_.push_back(QString::fromUtf8(sqlite3_column_name(stmt, c)));
    return rs;
}

Read<RecordSet> Database::SQLSelectAsWalked(const QString& sql)
{
    const QString table = wholeTableOf(sql);
    if (!db_ || table.isEmpty())
        return SQLSelect(sql);
    // Prepared and not run: whether the table has rowids to page by.
    bool hasRowid = false;
    sqlite3_stmt* stmt = prepareSelect(sql, {}, table, hasRowid);
    if (!stmt)
        return {};
    sqlite3_finalize(stmt);
    if (!hasRowid)
        return SQLSelect(sql);
    // The plain statement scans the table in rowid order: pages follow it.
    const QString paged = sql + QStringLiteral(" WHERE rowid > ?1 ORDER BY rowid LIMIT ?2");
    const Read<RecordSet> rs = SQLSelect(paged, {0, RecordSet::Pages{}.size});
    if (!rs)
        return rs;
    if (!rs->editable())
        return SQLSelect(sql);
    rs->pages_.sql = withRowid(paged).toUtf8();
    rs->pageRead(rs->rows_.size());
    return rs;
}

Read<RecordSet> Database::SQLSelectCellsWhenReached(const QString& sql)
{
    const QString table = wholeTableOf(sql);
    if (!db_ || table.isEmpty())
        return SQLSelect(sql);
    // Prepared and not run: the column names, and whether the table has rowids.
    bool hasRowid = false;
    sqlite3_stmt* stmt = prepareSelect(sql, {}, table, hasRowid);
    if (!stmt)
        return {};
    auto rs = emptySetOf(stmt, hasRowid);
    sqlite3_finalize(stmt);
    if (!hasRowid)
        return SQLSelect(sql);

    // The whole table's scan returns its rows in rowid order; the rowids
    // alone may come faster from an index, in its order, so they are sorted.
    std::vector<std::int64_t> rowids;
    if (!SQLEach(QStringLiteral("SELECT rowid FROM ") + table, {},
                 [&rowids](const RowCells& row) { rowids.push_back(row.rowid()); }))
        return {};
    std::sort(rowids.begin(), rowids.end());
    for (const std::int64_t rowid : rowids)
        rs->rows_.push_back({rowid, nullptr});
    rs->table_ = table;
    rs->cells_.sql = (withRowid(sql) + QStringLiteral(" WHERE rowid BETWEEN ?1 AND ?2 ORDER BY rowid")).toUtf8();
    rs->readCells(0);
    return Read<RecordSet>(std::move(rs));
}

class Database::RowCopier {
public:
    RowCopier(sqlite3_stmt* stmt, RecordSet& rs, bool hasRowid);
    std::int64_t rowid() const;
    RecordSet::Row row();

private:
    sqlite3_stmt* stmt_;
    RecordSet& rs_;
    int first_;
    std::vector<const char*> texts_;
    std::vector<int> sizes_;
};

int Database::readRows(sqlite3_stmt* stmt, RecordSet& rs, bool hasRowid)
{
    // Each row is sized before it is copied, so it is allocated once.
    RowCopier copier(stmt, rs, hasRowid);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        rs.rows_.push_back(copier.row());
    return rc;
}

Database::RowCopier::RowCopier(sqlite3_stmt* stmt, RecordSet& rs, bool hasRowid)
    : stmt_(stmt), rs_(rs), first_(hasRowid ? 1 : 0), texts_(rs.columnCount()), sizes_(rs.columnCount())
{
}

std::int64_t Database::RowCopier::rowid() const
{
    return first_ > 0 ? sqlite3_column_int64(stmt_, 0) : 0;
}

RecordSet::Row Database::RowCopier::row()
{
    const int columns = static_cast<int>(texts_.size());
    for (int c = 0; c < columns; ++c) {
        texts_[c] = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c + first_));
        sizes_[c] = texts_[c] ? sqlite3_column_bytes(stmt_, c + first_) : 0;
    }
    return rs_.makeRow(rowid(), columns, texts_.data(), sizes_.data());
}

bool Database::readCells(RecordSet& rs, int first, int last)
{
    sqlite3_stmt* stmt = prepareRead(rs.cells_.sql, rs.rows_[first].rowid, rs.rows_[last].rowid);
    if (!stmt)
        return false;
    // Both run in rowid order: rows added since the set was read are passed by.
    RowCopier copier(stmt, rs, true);
    int at = first;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const std::int64_t rowid = copier.rowid();
        while (at <= last && rs.rows_[at].rowid < rowid)
            ++at;
        if (at > last)
            break;
        if (rs.rows_[at].rowid == rowid && !rs.rows_[at].data)
            rs.rows_[at] = copier.row();
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        failed(rc, true);
        return false;
    }
    return true;
}

bool Database::SQLEach(const QString& sql, const Params& params, const std::function<void(const RowCells&)>& each)
{
    if (!db_)
        return false;
    bool hasRowid = false;
    sqlite3_stmt* stmt = prepareSelect(sql, params, singleTableOf(sql), hasRowid);
    if (!stmt)
        return false;
    const RowCells row(stmt, hasRowid ? 1 : 0);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        each(row);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        failed(rc, true);
    return rc == SQLITE_DONE;
}

std::int64_t Database::othersVersion()
{
    if (!db_ || refusedAtOnce())
        return -1;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &stmt, nullptr) != SQLITE_OK)
        return -1;
    const std::int64_t version = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    return version;
}

std::int64_t RowCells::rowid() const
{
    return first_ > 0 ? sqlite3_column_int64(stmt_, 0) : 0;
}

QString RowCells::text(int column) const
{
    const int index = column + first_;
    if (column < 0 || index >= sqlite3_column_count(stmt_))
        return {};
    const char* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    return bytes ? fromStored(bytes, sqlite3_column_bytes(stmt_, index)) : QString();
}

bool Database::inTransaction() const
{
    return db_ && !sqlite3_get_autocommit(db_);
}

void refusalTaken()
{
    qFatal("a read the bank refused was taken as its value");
}

Read<long long> readNumber(const DatabasePtr& db, const QString& sql, const Params& params)
{
    const Read<RecordSet> rs = db ? db->SQLSelect(sql, params) : Read<RecordSet>();
    if (!rs)
        return {};
    return rs->EOF_() ? 0LL : rs->cell(0).toLongLong();
}

bool Database::SQLExecute(const QString& sql, const Params& params)
{
    if (!db_ || (writeFailed_ && scopes_ > 0))
        return false;
    // The bank was found locked earlier in this step, and the user told.
    if (refusedAtOnce()) {
        writeFailed_ = scopes_ > 0;
        return false;
    }
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    int rc = sqlite3_prepare_v2(db_, text.constData(), text.size(), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        failed(rc, false);
        return false;
    }
    if (!bindAll(stmt, params)) {
        // A value the bank will not take (longer than it allows, say).
        failed(sqlite3_errcode(db_), false);
        sqlite3_finalize(stmt);
        return false;
    }
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE)
        failed(rc, false);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

void Database::failed(int rc, bool reading)
{
    // In SQLite's words and code, before the look at the tables below
    // replaces both.
    error_ = QString::fromUtf8(sqlite3_errmsg(db_));
    const int cause = sqlite3_extended_errcode(db_);
    // A read refused for any cause but a lock (a table or column the program
    // reads gone since it connected, say) leaves no bank it can show, and a
    // write that names a table or column the bank no longer has cannot be
    // made by trying again: either is told as a damaged bank, never taken
    // for one without rows or for a step to try again. SQLite prepares
    // against the tables this connection read earlier, and meets another
    // program's change only once the statement runs: what the bank lacks is
    // looked at whichever it was.
    const BankTrouble trouble = refusalTroubleOf(db_, path_, rc, reading);
    // Off the GUI thread nothing is told: the connection keeps what its
    // statement met (trouble()) for the work to hand back to the GUI thread.
    if (!plat::isGuiThread()) {
        if (trouble != BankTrouble::None)
            trouble_ = trouble;
        return;
    }
    refusal_ = trouble == BankTrouble::Damaged ? SQLITE_CORRUPT : cause;
    // A write that fails fails the rest of its step at once, told once.
    const bool toldInStep = !reading && writeFailed_ && scopes_ > 0;
    if (!reading && scopes_ > 0)
        writeFailed_ = true;
    // A damaged bank is said so once and the program ends, rather than going
    // on to read it as a bank without questions.
    if (trouble == BankTrouble::Damaged) {
        if (trouble_ != BankTrouble::Damaged) {
            trouble_ = BankTrouble::Damaged;
            reportBankTrouble(trouble, path_, error_);
        }
        return;
    }
    // A read refused because another program holds the bank; the caller
    // shows or counts nothing of it.
    if (reading) {
        reportBankTrouble(trouble, path_, error_);
        return;
    }
    // Every other refused write is told, whatever its cause; the caller
    // counts nothing.
    if (!toldInStep)
        reportFailedWrite(path_, cause, error_, stepLost_);
}

bool Database::refusalMendable() const
{
    return tryingAgainCanMend(refusal_);
}

void Database::rowChanged(RecordSet& set, int position, const RecordSet::Row& before)
{
    if (inTransaction())
        changed_.push_back({set.weak_from_this(), position, before});
}

void Database::undoChanges(size_t from)
{
    while (changed_.size() > from) {
        const ChangedRow change = changed_.back();
        changed_.pop_back();
        const std::shared_ptr<RecordSet> set = change.set.lock();
        if (!set)
            continue;
        auto& rows = set->rows_;
        auto at = change.position >= 0 && change.position < static_cast<int>(rows.size()) &&
                          rows[change.position].rowid == change.before.rowid
                      ? rows.begin() + change.position
                      : std::find_if(rows.begin(), rows.end(),
                                     [&](const RecordSet::Row& row) { return row.rowid == change.before.rowid; });
        if (at != rows.end())
            *at = change.before;
        set->editing_ = false;
        set->pending_.clear();
    }
}

bool Database::InsertRecord(const QString& table, const DatabaseRecord& record)
{
    QStringList cols, marks;
    Params values;
    for (const auto& [name, value] : record.columns()) {
        cols << data::quotedIdentifier(name);
        marks << QStringLiteral("?");
        values.emplace_back(value);
    }
    const QString sql = cols.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(data::quotedIdentifier(table))
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(data::quotedIdentifier(table), cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    return SQLExecute(sql, values);
}

} // namespace data
