// The layout of one review entry.
#include "review/ReviewText.h"

namespace review {

namespace {

const QChar CR(13);

bool sameIgnoringCase(const QString& text, const char* expected)
{
    return text.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
}

// The correct answer's line(s), appended to the entry.
void appendAnswer(QString& entry, Form form, const ReviewQuestion& reviewed)
{
    const auto line = [&entry](const QString& option) {
        entry.append(option).append(QLatin1Char(' ')).append(CR).append(CR);
    };
    if (sameIgnoringCase(reviewed.answer, "A"))
        return line(reviewed.a);
    if (sameIgnoringCase(reviewed.answer, "B"))
        return line(reviewed.b);
    if (sameIgnoringCase(reviewed.answer, "C"))
        return line(reviewed.c);
    if (!sameIgnoringCase(reviewed.answer, "D"))
        return;
    // "All of the above" reads as nothing on its own: the four options stand in for it.
    if (form != Form::ShowAll
        && (sameIgnoringCase(reviewed.d, "All the above.") || sameIgnoringCase(reviewed.d, "All of the above."))) {
        for (const QString* option : {&reviewed.a, &reviewed.b, &reviewed.c})
            entry.append(*option).append(QLatin1Char(' ')).append(CR);
        entry.append(reviewed.d).append(CR).append(CR);
        return;
    }
    line(reviewed.d);
}

} // namespace

// Each piece is appended to one string made long enough for all of them: a
// review of thousands of entries would otherwise spend as long on the
// intermediate strings as on the text.
QString reviewEntry(Form form, const QString& number, const ReviewQuestion& reviewed)
{
    QString entry;
    const qsizetype options = reviewed.a.size() + reviewed.b.size() + reviewed.c.size() + reviewed.d.size();
    entry.reserve(number.size() + reviewed.question.size() + 2 * options + reviewed.teach.size() + 32);
    if (form != Form::Unnumbered)
        entry.append(number).append(u") ");
    entry.append(reviewed.question).append(QLatin1Char(' ')).append(CR).append(CR);
    if (form == Form::ShowAll) {
        entry.append(u"A) ").append(reviewed.a).append(QLatin1Char(' ')).append(CR);
        entry.append(u"B) ").append(reviewed.b).append(QLatin1Char(' ')).append(CR);
        entry.append(u"C) ").append(reviewed.c).append(QLatin1Char(' ')).append(CR);
        entry.append(u"D) ").append(reviewed.d).append(QLatin1Char(' ')).append(CR).append(CR);
    }
    appendAnswer(entry, form, reviewed);
    if (!reviewed.teach.isEmpty())
        entry.append(reviewed.teach).append(CR).append(CR).append(CR);
    return entry;
}

} // namespace review
