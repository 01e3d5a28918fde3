#include "platform/SystemFont.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace plat {

void useDesignResolution()
{
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");
}

void installSystemFont()
{
    // Families come back as "Nimbus Sans" or, with their foundry, "Nimbus Sans [urw]".
    const QStringList installed = QFontDatabase::families();
    auto isInstalled = [&installed](const QString& face) {
        for (const QString& family : installed)
            if (family.compare(face, Qt::CaseInsensitive) == 0
                || family.startsWith(face + QStringLiteral(" ["), Qt::CaseInsensitive))
                return true;
        return false;
    };
    QFont font = QGuiApplication::font();
    for (const char* face : {"DejaVu Sans Condensed", "Nimbus Sans", "Liberation Sans", "Arimo", "Helvetica", "Arial"}) {
        if (isInstalled(QLatin1String(face))) {
            font.setFamily(QLatin1String(face));
            break;
        }
    }
    // 12 points of these faces take the room the designs gave 13 points of
    // theirs: the widest captions fit, and eight lines fit 130 pixels.
    font.setPointSizeF(12);
    QGuiApplication::setFont(font);
}

} // namespace plat
