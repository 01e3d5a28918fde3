// Connecting a window to the question bank, and what the user is told when
// the bank cannot be used.
#include "data/Bank.h"
#include "platform/Files.h"
#include "platform/Services.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace data {

namespace {
QString bankNamed(const QString& path)
{
    return QStringLiteral("The question bank \"%1\"").arg(QDir::toNativeSeparators(path));
}

// The command that mends a missing bank, where it is built beside the
// program; it keeps whatever holds the bank's name, so then it goes unsaid.
QString installerHint(const QString& path)
{
    const QFileInfo installer(QDir(plat::files::applicationFolder()).filePath(QStringLiteral("tarvenor-installbank")));
    const QFileInfo bank(path);
    if (!installer.isFile() || !installer.isExecutable() || bank.exists() || bank.isSymLink())
        return {};
    return QStringLiteral("  Run \"%1\" to install the sample question bank.")
        .arg(QDir::toNativeSeparators(installer.filePath()));
}
} // namespace

bool connectBankQuietly(DatabasePtr& property)
{
    property = std::make_shared<Database>(bankPath());
    return property->ConnectBank();
}

namespace {
bool quitOn(const Database& failed)
{
    plat::MsgBox(connectionNotice(failed.trouble(), failed.path(), failed.ErrorMessage()));
    plat::QuitOnFailure();
    return false;
}
} // namespace

bool connectBankAtStart(DatabasePtr& property)
{
    return connectBankQuietly(property) || quitOn(*property);
}

bool connectBank(DatabasePtr& property)
{
    DatabasePtr fresh;
    if (connectBankQuietly(fresh)) {
        property = fresh;
        return true;
    }
    if (fresh->trouble() != BankTrouble::InUse) {
        property = fresh;
        return quitOn(*property);
    }
    if (!lockedThisStep())
        reportLockedBank(fresh->path(), "opened", fresh->ErrorMessage());
    foundLocked();
    return false;
}

QString connectionNotice(BankTrouble trouble, const QString& path, const QString& cause)
{
    QString why;
    switch (trouble) {
    case BankTrouble::Missing:
        why = bankNamed(path) + QStringLiteral(" was not found: %1.").arg(cause) + installerHint(path);
        break;
    case BankTrouble::NotAFile:
        why = bankNamed(path) + QStringLiteral(" is not a file: %1.").arg(cause);
        break;
    case BankTrouble::InTheWay:
        why = bankNamed(path) + QStringLiteral(" is not damaged, but %1, so it can be neither read nor written.  "
                                               "Move that away, then start again; nothing is lost.")
                                    .arg(cause);
        break;
    case BankTrouble::NotABank:
        why = QStringLiteral("The file \"%1\" is not a question bank: %2.").arg(QDir::toNativeSeparators(path), cause);
        break;
    case BankTrouble::Unreadable:
        why = bankNamed(path) + QStringLiteral(" cannot be read: %1.").arg(cause);
        break;
    case BankTrouble::ReadOnly:
        why = bankNamed(path) + QStringLiteral(" can be read but not written: this user has no permission to write "
                                               "%1, so no answer could be kept.").arg(cause);
        break;
    case BankTrouble::InUse:
        why = bankNamed(path) + QStringLiteral(" is in use: another program holds it locked.  Close that "
                                               "program, then start again.");
        break;
    case BankTrouble::Damaged:
        why = bankNamed(path) + QStringLiteral(" is damaged.  Restore it from a copy.");
        break;
    case BankTrouble::Interrupted:
        why = bankNamed(path)
            + QStringLiteral(" is not damaged, but a change to it was interrupted and waits to be rolled back, "
                             "and this user may not write %1 to do so.  Give this user that permission, then "
                             "start again; nothing is lost.")
                  .arg(cause);
        break;
    case BankTrouble::None:
        return QString::fromLatin1(kCannotOpen);
    }
    return QString::fromLatin1(kCannotOpen) + QStringLiteral("\r\r") + why;
}

QString noSettingsRowNotice(const QString& path)
{
    return bankNamed(path) + QStringLiteral(" has no settings row: its table Settings1 is empty.  Answers are kept, "
                                            "but the answer mode, the appearance and the last session cannot be "
                                            "kept until the bank has that row again.");
}

void reportDamagedBank(const QString& path, const QString& cause)
{
    plat::MsgBox(bankNamed(path) + QStringLiteral(" is damaged and cannot be read (%1).  Restore it from a copy.  "
                                                  "Aborting.").arg(cause));
    plat::QuitOnFailure();
}

void reportBankTrouble(BankTrouble trouble, const QString& path, const QString& words)
{
    if (trouble == BankTrouble::Damaged) {
        reportDamagedBank(path, words);
    } else if (trouble == BankTrouble::InUse) {
        if (!lockedThisStep())
            reportLockedBank(path, "read", words);
        foundLocked();
    }
}

namespace {
// What the user is told of each cause of a refused write, and whether trying
// again can mend it: by itself (another program lets go of its lock) or by
// what the notice asks of the user (room made on the disk). Every refused
// write is told: one whose cause is not listed here in SQLite's own words,
// as a cause that trying again cannot mend.
struct WriteCause {
    int code;           // SQLite's result code, or an extended one that alone tells the cause
    const char* says;
    bool tryAgain;
};
const WriteCause kWriteCauses[] = {
    // SQLite refuses to write a bank whose name no longer leads to the file it opened.
    {SQLITE_READONLY_DBMOVED, "it was moved, renamed, deleted or replaced since it was opened", false},
    {SQLITE_BUSY, "another program holds it locked", true},
    {SQLITE_LOCKED, "another program holds it locked", true},
    {SQLITE_FULL, "the disk is full", true},
    {SQLITE_IOERR, "the disk could not be written", false},
    {SQLITE_READONLY, "this user has no permission to write it or its folder", false},
    {SQLITE_CANTOPEN, "this user has no permission to write it or its folder", false},
    {SQLITE_PERM, "this user has no permission to write it or its folder", false},
};

const WriteCause* causeOf(int sqliteCode)
{
    for (const int code : {sqliteCode, sqliteCode & 0xff})
        for (const WriteCause& cause : kWriteCauses)
            if (cause.code == code)
                return &cause;
    return nullptr;
}
} // namespace

bool tryingAgainCanMend(int sqliteCode)
{
    const WriteCause* cause = causeOf(sqliteCode);
    return cause && cause->tryAgain;
}

void reportFailedWrite(const QString& path, int sqliteCode, const QString& words, const QString& lost)
{
    const WriteCause* cause = causeOf(sqliteCode);
    const QString why = cause ? QStringLiteral(": %1 (%2)").arg(QLatin1String(cause->says), words)
                              : QStringLiteral(" (%1)").arg(words);
    const QString outcome = tryingAgainCanMend(sqliteCode)
                                ? QStringLiteral("Nothing of this step was saved or counted; please try again.")
                            : lost.isEmpty() ? QStringLiteral("Nothing of this step was saved or counted.")
                                             : lost;
    plat::MsgBox(bankNamed(path) + QStringLiteral(" could not be written%1.  %2").arg(why, outcome));
}

void reportLockedBank(const QString& path, const char* what, const QString& words)
{
    plat::MsgBox(bankNamed(path) + QStringLiteral(" could not be %1: another program holds it locked (%2).  Nothing "
                                                  "of this step was done; please try again.")
                                       .arg(QLatin1String(what), words));
}

} // namespace data
