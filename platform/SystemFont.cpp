/*
 * Sets the process's font resolution, picks the first installed face of a list of preferred narrow
 * sans serifs at 12 points, and lists installed families with foundry tags such as "[urw]"
 * removed.
 */
#include "platform/SystemFont.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace plat {

void useDesignResolution()
{
    // A value already set in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");
}

void installSystemFont()
{
    QFont font = QGuiApplication::font();
    // The first installed face wins; when none is installed, the default family stays but the size
    // still becomes 12.
    for (const char* face : {"DejaVu Sans Condensed", "Nimbus Sans", "Liberation Sans", "Arimo", "Helvetica", "Arial"}) {
        if (isInstalledFamily(QLatin1String(face))) {
            font.setFamily(QLatin1String(face));
            break;
        }
    }
    // 12 points of these faces take the room the designs gave 13 points of
    // theirs: the widest captions fit, and eight lines fit 130 pixels.
    font.setPointSizeF(12);
    QGuiApplication::setFont(font);
}

QString familyName(const QString& face)
{
    const QString trimmed = face.trimmed();
    const qsizetype open = trimmed.lastIndexOf(QLatin1String(" ["));
    // "C059 [urw]" gives "C059"; requiring `open > 0` keeps a name that starts with " [" whole.
    return open > 0 && trimmed.endsWith(QLatin1Char(']')) ? trimmed.left(open).trimmed() : trimmed;
}

QStringList installedFamilies()
{
    QStringList names;
    for (const QString& listed : QFontDatabase::families()) {
        const QString name = familyName(listed);
        // Duplicates are found without regard to case; the first spelling listed is kept.
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

bool isInstalledFamily(const QString& face)
{
    const QString name = familyName(face);
    // The full family list is rebuilt on every call.
    return !name.isEmpty() && installedFamilies().contains(name, Qt::CaseInsensitive);
}

} // namespace plat
