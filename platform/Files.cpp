#include "platform/Files.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace plat::files {

namespace {
QString& movedFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString applicationFolder()
{
    if (!movedFolder().isEmpty())
        return movedFolder();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setApplicationFolder(const QString& folder)
{
    movedFolder() = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

QString resourcesFolder()
{
    const QString folder = childOf(applicationFolder(), QStringLiteral("Resources"));
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString childOf(const QString& folder, const QString& bareName, Qt::CaseSensitivity letterCase)
{
    if (folder.isEmpty() || bareName.isEmpty() || bareName == QLatin1String(".")
        || bareName == QLatin1String("..") || bareName.contains(QLatin1Char('/'))
        || bareName.contains(QLatin1Char('\\')) || bareName.contains(QChar(0)))
        return {};
    const QDir dir(folder);
    if (letterCase == Qt::CaseSensitive)
        return dir.filePath(bareName);
    if (dir.exists(bareName))
        return dir.filePath(bareName);
    // The program names its folders and files without regard to letter case
    // ("pictures" and "Pictures" are one folder), as the file system it was
    // made for did; find the entry that differs only in case.
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(bareName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return dir.filePath(bareName);
}

} // namespace plat::files
