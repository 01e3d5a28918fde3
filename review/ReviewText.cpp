// The layout of one review entry.
#include "review/ReviewText.h"

namespace review {

namespace {

const QChar CR(13);

bool same(const QString& text, const char* expected)
{
    return text.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
}

// The correct answer's line(s), appended to the entry.
void appendAnswer(QString& entry, Form form, const ReviewQuestion& q)
{
    const auto line = [&entry](const QString& option) {
        entry.append(option).append(QLatin1Char(' ')).append(CR).append(CR);
    };
    if (same(q.answer, "A"))
        return line(q.a);
    if (same(q.answer, "B"))
        return line(q.b);
    if (same(q.answer, "C"))
        return line(q.c);
    if (!same(q.answer, "D"))
        return;
    // "All of the above" reads as nothing on its own: the four options stand in for it.
    if (form != Form::ShowAll && (same(q.d, "All the above.") || same(q.d, "All of the above."))) {
        for (const QString* option : {&q.a, &q.b, &q.c})
            entry.append(*option).append(QLatin1Char(' ')).append(CR);
        entry.append(q.d).append(CR).append(CR);
        return;
    }
    line(q.d);
}

} // namespace

// Each piece is appended to one string made long enough for all of them: a
// review of thousands of entries would otherwise spend as long on the
// intermediate strings as on the text.
QString reviewEntry(Form form, const QString& number, const ReviewQuestion& q)
{
    QString entry;
    entry.reserve(number.size() + q.question.size() + 2 * (q.a.size() + q.b.size() + q.c.size() + q.d.size()) +
                  q.teach.size() + 32);
    if (form != Form::Unnumbered)
        entry.append(number).append(u") ");
    entry.append(q.question).append(QLatin1Char(' ')).append(CR).append(CR);
    if (form == Form::ShowAll) {
        entry.append(u"A) ").append(q.a).append(QLatin1Char(' ')).append(CR);
        entry.append(u"B) ").append(q.b).append(QLatin1Char(' ')).append(CR);
        entry.append(u"C) ").append(q.c).append(QLatin1Char(' ')).append(CR);
        entry.append(u"D) ").append(q.d).append(QLatin1Char(' ')).append(CR).append(CR);
    }
    appendAnswer(entry, form, q);
    if (!q.teach.isEmpty())
        entry.append(q.teach).append(CR).append(CR).append(CR);
    return entry;
}

} // namespace review
