// The layout of one review entry.
#include "review/ReviewText.h"

namespace review {

namespace {

const QChar CR(13);

bool same(const QString& text, const char* expected)
{
    return text.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
}

QString answerLine(Form form, const ReviewQuestion& q)
{
    const QString end = QString(CR) + CR;
    if (same(q.answer, "A"))
        return q.a + QLatin1Char(' ') + end;
    if (same(q.answer, "B"))
        return q.b + QLatin1Char(' ') + end;
    if (same(q.answer, "C"))
        return q.c + QLatin1Char(' ') + end;
    if (!same(q.answer, "D"))
        return {};
    // "All of the above" reads as nothing on its own: the four options stand in for it.
    if (form != Form::ShowAll && (same(q.d, "All the above.") || same(q.d, "All of the above.")))
        return q.a + QLatin1Char(' ') + CR + q.b + QLatin1Char(' ') + CR + q.c + QLatin1Char(' ') + CR + q.d + end;
    return q.d + QLatin1Char(' ') + end;
}

} // namespace

QString reviewEntry(Form form, const QString& number, const ReviewQuestion& q)
{
    QString entry;
    if (form != Form::Unnumbered)
        entry += number + QStringLiteral(") ");
    entry += q.question + QLatin1Char(' ') + CR + CR;
    if (form == Form::ShowAll) {
        entry += QStringLiteral("A) ") + q.a + QLatin1Char(' ') + CR;
        entry += QStringLiteral("B) ") + q.b + QLatin1Char(' ') + CR;
        entry += QStringLiteral("C) ") + q.c + QLatin1Char(' ') + CR;
        entry += QStringLiteral("D) ") + q.d + QLatin1Char(' ') + CR + CR;
    }
    entry += answerLine(form, q);
    if (!q.teach.isEmpty())
        entry += q.teach + CR + CR + CR;
    return entry;
}

} // namespace review
