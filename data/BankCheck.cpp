// What connecting checks of a bank file before the program reads or writes it.
#include "data/BankCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <sqlite3.h>

namespace data {

namespace {

// Every table of the bank with the columns the program's statements and
// record sets read or write by name.
struct TableColumns {
    const char* table;
    const char* columns;
};
const TableColumns kBankTables[] = {
    {"Questions", "ID Question Answer QNUM A B C D Chapter Picture Call E picbox X Memo FF Elephant Snoop "
                  "Photo D_Strip1 Video Teach Remember XX"},
    {"Chapters", "ID Chapter Line"},
    {"Settings1", "ID fontmain fontbold fontItal fontColor backcolor balloon skin Images state Call Correct "
                  "Incorrect Score Count Total Chapter Date1 Time1 User First"},
    {"Mark", "ID Key XX"},
    {"Clone", "Date Time ID Question Answer QNUM A B C D Chapter Picture Call E picbox X Memo Page FF Elephant "
              "Snoop Clone Right Wrong Bookmark Total Score D_Strip1 Video Teach Remember XX MarkLast"},
    {"Recall", "ID Chapter Time Count Correct Incorrect Score Call QNUM"},
    {"Terms", "ID terms def chapter"},
    {"Vocab", "ID Terms Def Extra"},
};

QString sqliteWords(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// "TABLE.COLUMN" in capitals for every column of every table in the file.
int readColumns(sqlite3* db, QSet<QString>& columns)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db,
                                "SELECT m.name, p.name FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS p "
                                "WHERE m.type = 'table'",
                                -1, &stmt, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* table = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const auto* column = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        columns.insert((QString::fromUtf8(table) + QLatin1Char('.') + QString::fromUtf8(column)).toUpper());
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// What the file lacks of the bank's tables and columns, in words; empty when nothing.
QString firstMissing(const QSet<QString>& columns, const QString& path)
{
    const auto hasTable = [&](const QString& table) {
        const QString prefix = table.toUpper() + QLatin1Char('.');
        return std::any_of(columns.begin(), columns.end(), [&](const QString& column) { return column.startsWith(prefix); });
    };
    bool anyTable = false;
    for (const auto& bankTable : kBankTables)
        anyTable = anyTable || hasTable(QString::fromLatin1(bankTable.table));
    if (!anyTable)
        return QFileInfo(path).size() == 0 ? QStringLiteral("the file is empty")
                                           : QStringLiteral("it holds none of the question bank's tables");
    for (const auto& bankTable : kBankTables) {
        const QString table = QString::fromLatin1(bankTable.table);
        if (!hasTable(table))
            return QStringLiteral("it has no table %1").arg(table);
        for (const QString& column : QString::fromLatin1(bankTable.columns).split(QLatin1Char(' ')))
            if (!columns.contains((table + QLatin1Char('.') + column).toUpper()))
                return QStringLiteral("its table %1 has no column %2").arg(table, column);
    }
    return {};
}

// A rollback journal beside the bank whose header SQLite has not yet
// cleared: a change was left half made and must be undone before any read.
bool rollbackPending(const QString& journal)
{
    QFile file(journal);
    if (!file.exists() || file.size() == 0)
        return false;
    if (!file.open(QIODevice::ReadOnly))
        return true;
    static const char magic[] = {'\xd9', '\xd5', '\x05', '\xf9', '\x20', '\xa1', '\x63', '\xd7'};
    return file.read(sizeof magic) == QByteArray(magic, sizeof magic);
}

// The file a bank's path leads to, links followed.
QString realFile(const QString& path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? path : real;
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

std::filesystem::path onDisk(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// What stands at a name that is no plain file, in words.
QString kindOf(std::filesystem::file_type type)
{
    using Type = std::filesystem::file_type;
    switch (type) {
    case Type::directory:
        return QStringLiteral("a folder");
    case Type::fifo:
        return QStringLiteral("a named pipe (FIFO)");
    case Type::socket:
        return QStringLiteral("a socket");
    case Type::character:
    case Type::block:
        return QStringLiteral("a device");
    case Type::not_found:
        return QStringLiteral("a link that leads nowhere");
    default:
        return QStringLiteral("something that is not a file");
    }
}

// The names SQLite reads and writes beside a bank, and what it keeps there.
struct Companion {
    const char* suffix;
    const char* keeps;
};
const Companion kCompanions[] = {
    {"-journal", "rollback journal"},
    {"-wal", "write-ahead log"},
    {"-shm", "write-ahead log's shared memory"},
};

// Something that is no file at the name of one of the bank's companions:
// SQLite can then neither read nor write the bank (the bank itself is sound).
QString companionInTheWay(const QString& real)
{
    std::error_code ec;
    for (const Companion& companion : kCompanions) {
        const QString name = real + QLatin1String(companion.suffix);
        if (!std::filesystem::exists(std::filesystem::symlink_status(onDisk(name), ec)))
            continue;
        const std::filesystem::file_status status = std::filesystem::status(onDisk(name), ec);
        if (std::filesystem::is_regular_file(status))
            continue;
        return QStringLiteral("%1 stands at \"%2\", the name it needs for its %3")
            .arg(kindOf(status.type()), native(name), QLatin1String(companion.keeps));
    }
    return {};
}

// The first of the bank's files and folder that this user may not write, in
// words; empty when none. Its log and the log's shared memory count where
// they are: SQLite writes both as it reads.
QString unwritableOf(const QString& path, const QString& real)
{
    const QString folder = QFileInfo(real).path();
    if (!QFileInfo(folder).isWritable())
        return QStringLiteral("its folder \"%1\"").arg(native(folder));
    if (!QFileInfo(path).isWritable())
        return QStringLiteral("the file \"%1\"").arg(native(real));
    for (const char* suffix : {"-wal", "-shm"}) {
        const QFileInfo file(real + QLatin1String(suffix));
        if (file.exists() && !file.isWritable())
            return QStringLiteral("the file \"%1\"").arg(native(file.filePath()));
    }
    return {};
}

} // namespace

BankTrouble troubleOf(int sqliteCode, bool reading)
{
    switch (sqliteCode & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return BankTrouble::Damaged;
    case SQLITE_IOERR:
        return reading ? BankTrouble::Damaged : BankTrouble::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return BankTrouble::InUse;
    default:
        return BankTrouble::None;
    }
}

QString whatTheBankLacks(sqlite3* db, const QString& path)
{
    QSet<QString> columns;
    if (readColumns(db, columns) != SQLITE_OK)
        return {};
    return firstMissing(columns, path);
}

BankTrouble refusalTroubleOf(sqlite3* db, const QString& path, int sqliteCode, bool reading)
{
    const BankTrouble trouble = troubleOf(sqliteCode, reading);
    if (trouble != BankTrouble::None)
        return trouble;
    return reading || !whatTheBankLacks(db, path).isEmpty() ? BankTrouble::Damaged : BankTrouble::None;
}

BankTrouble checkBank(sqlite3* db, const QString& path, bool bankTables, QString& error)
{
    QSet<QString> columns;
    if (const int rc = readColumns(db, columns); rc != SQLITE_OK) {
        error = sqliteWords(db);
        switch (rc & 0xff) {
        case SQLITE_NOTADB:
            // A file that is no database at all is not a damaged bank.
            error = QStringLiteral("the file is not an SQLite database");
            return BankTrouble::NotABank;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return BankTrouble::Unreadable;
        default: {
            const BankTrouble trouble = troubleOf(rc, true);
            return trouble == BankTrouble::None ? BankTrouble::NotABank : trouble;
        }
        }
    }
    if (!bankTables)
        return BankTrouble::None;
    if (const QString missing = firstMissing(columns, path); !missing.isEmpty()) {
        error = missing;
        return BankTrouble::NotABank;
    }

    // SQLite opens a file it may not write read-only without a word, and a
    // folder it may not write only shows when the first change needs its
    // journal: either way every answer would be lost. (The place was looked
    // at before opening; this is what SQLite itself found.)
    if (sqlite3_db_readonly(db, "main") == 1 || !QFileInfo(QFileInfo(realFile(path)).path()).isWritable()) {
        error = QStringLiteral("the file or its folder");
        return BankTrouble::ReadOnly;
    }

    // Taking the write lock for a moment, and giving it back, finds another
    // program that holds the bank open for writing.
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        error = sqliteWords(db);
        const BankTrouble trouble = troubleOf(rc, false);
        if (trouble == BankTrouble::None)
            error = QStringLiteral("the file or its folder (%1)").arg(error);
        return trouble == BankTrouble::None ? BankTrouble::ReadOnly : trouble;
    }
    return BankTrouble::None;
}

BankTrouble checkBankPlace(const QString& path, QString& error)
{
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(onDisk(path), ec))) {
        error = QStringLiteral("there is no file of that name in its folder");
        return BankTrouble::Missing;
    }
    const QFileInfo file(path);
    const std::filesystem::file_status status = std::filesystem::status(onDisk(path), ec);
    if (!std::filesystem::exists(status)) {
        error = QStringLiteral("it is a link to \"%1\", where there is no file").arg(native(file.symLinkTarget()));
        return BankTrouble::Missing;
    }
    // SQLite would wait for ever on a pipe, or read a device as a bank.
    if (!std::filesystem::is_regular_file(status)) {
        const QString kind = kindOf(status.type());
        error = file.isSymLink() ? QStringLiteral("it is a link to %1, \"%2\"").arg(kind, native(realFile(path)))
                                 : QStringLiteral("%1 of that name is in its place").arg(kind);
        return BankTrouble::NotAFile;
    }
    if (!file.isReadable()) {
        error = QStringLiteral("this user has no permission to read it");
        return BankTrouble::Unreadable;
    }
    // A link is followed: SQLite reads and writes beside the file it leads to.
    const QString real = realFile(path);
    if (const QString inTheWay = companionInTheWay(real); !inTheWay.isEmpty()) {
        error = inTheWay;
        return BankTrouble::InTheWay;
    }
    // Before SQLite opens the file, as opening it already writes: it undoes a
    // half-made change left in a journal (writing the file, then deleting the
    // journal), and reading a write-ahead-log bank writes its shared-memory
    // file and, at the end, the bank. Where either cannot be written, that
    // fails half done.
    const QString unwritable = unwritableOf(path, real);
    if (unwritable.isEmpty())
        return BankTrouble::None;
    error = unwritable;
    return rollbackPending(real + QStringLiteral("-journal")) ? BankTrouble::Interrupted : BankTrouble::ReadOnly;
}

} // namespace data
