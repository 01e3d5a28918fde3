// The large display over the picture column: whatever the term and its
// definition hold, typed, pasted or stored, the two labels show whole lines
// only, the heading shows its term whole or two lines of it ending with the
// mark of the cut, and a label and the backing behind its text cost no more
// than the label's own area.
#include "platform/CaptionBacking.h"
#include "platform/ControlWidgets.h"
#include "terms_fixture.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>

#include <string>

namespace {

using termstest::TermsTest;

void keep(QWidget& w, const std::string& name)
{
    const QString folder = qEnvironmentVariable("TARVENOR_SHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        w.grab().toImage().save(QDir(folder).filePath(QString::fromStdString(name) + QStringLiteral(".png")));
    }
}

// `words` words of the glossary's kind, `length` characters in all.
QString wordsOf(int length)
{
    static const QString source = QStringLiteral(
        "The officer in charge calls for a personnel accountability report after every change of "
        "strategy, when a firefighter is missing, and at each benchmark of the incident. ");
    QString out;
    while (out.size() < length)
        out += source;
    return out.left(length).trimmed();
}

QString noBlanks(int length) { return QString(length, QLatin1Char('x')); }

// The text a label shows, without its blanks and line breaks.
QString inkOf(const QString& text) { return QString(text).remove(QRegularExpression(QStringLiteral("\\s"))); }

QString withoutMark(QString shown)
{
    if (shown.endsWith(plat::kCutMark))
        shown.chop(1);
    return shown;
}

// What is wrong with a label's display of its text: a line reaching past
// the label's text box, a shown text that is not the start of the whole, a
// label holding more than a box of its size could show at one character to
// a pixel, a backing larger than the label.
std::string problemsOf(plat::Label& control)
{
    std::string out;
    const std::string name = control.Name().toStdString();
    const QString whole = control.Text();
    QLabel* label = control.label();
    const QRect box = label->contentsRect();
    const auto mostCharacters = qsizetype(box.width()) * box.height();
    for (const QRect& line : plat::captionLines(label))
        if (!box.contains(line))
            out += name + ": a line cut by the label's edge; ";
    if (!inkOf(whole).startsWith(inkOf(withoutMark(label->text()))))
        out += name + ": shows what is not the start of its text; ";
    if (label->text().size() > mostCharacters)
        out += name + ": holds " + std::to_string(label->text().size()) + " characters; ";
    const auto* captioned = dynamic_cast<plat::Captioned<plat::FittedLabel>*>(label);
    if (!captioned) {
        out += name + ": not a captioned label; ";
    } else {
        const QSize kept = captioned->backing().keptSize();
        if (kept.width() > label->width() || kept.height() > label->height())
            out += name + ": a backing of " + std::to_string(kept.width()) + " x " + std::to_string(kept.height())
                   + " behind a label of " + std::to_string(label->width()) + " x "
                   + std::to_string(label->height()) + "; ";
    }
    return out;
}

// What is wrong with the heading: its lines joined with blanks are the term
// on show, or, for a term that needs more lines than the two the heading
// holds, its two lines are the term's start and end with the mark of the cut.
std::string headingProblems(frmTerms& w)
{
    const QString term = w.lblTerm().Text().simplified();
    const QString shown = w.lblTerm().label()->text();
    const QStringList lines = shown.split(QLatin1Char('\n'));
    if (lines.join(QLatin1Char(' ')) == term)
        return "";
    std::string out;
    if (lines.size() != 2)
        out += std::to_string(lines.size()) + " lines, not the two it holds; ";
    if (!shown.endsWith(plat::kCutMark))
        out += "no mark of the cut; ";
    else if (!inkOf(term).startsWith(inkOf(withoutMark(shown))))
        out += "not the start of the term; ";
    return out.empty() ? out : "\"" + shown.toStdString() + "\" heads \"" + term.toStdString() + "\": " + out;
}

struct Lengths {
    const char* name;
    QString term;
    QString definition;
};

void PrintTo(const Lengths& c, std::ostream* os) { *os << c.name; }

class Lengthy : public TermsTest, public ::testing::WithParamInterface<Lengths> {
protected:
    void expectShownWhole(frmTerms& w, const std::string& at)
    {
        testenv::processEvents();
        w.surface()->repaint();
        keep(*w.surface(), std::string("terms-") + GetParam().name + "-" + at);
        EXPECT_EQ(problemsOf(w.lblTerm()), "") << at;
        EXPECT_EQ(problemsOf(w.lblDef()), "") << at;
        EXPECT_EQ(headingProblems(w), "") << at;
        // The fields beside hold all of it.
        const auto noCR = [](const QString& text) { return QString(text).remove(QLatin1Char('\r')); };
        EXPECT_EQ(noCR(w.txtTerm().Text()), noCR(w.lblTerm().Text())) << at;
        EXPECT_EQ(noCR(w.txtDef().Text()), noCR(w.lblDef().Text())) << at;
    }
};

// Stored, chosen in the list, then shown again at a smaller window size.
TEST_P(Lengthy, StoredTextsShowWholeLinesOnly)
{
    const Lengths& c = GetParam();
    if (defOf(c.term).isEmpty())
        exec("INSERT INTO Terms (terms, def) VALUES (?, ?)", {c.term, c.definition});
    frmTerms& w = open();
    click(w.List1(), c.term);
    EXPECT_EQ(w.lblTerm().Text(), c.term);
    EXPECT_EQ(w.lblDef().Text(), defOf(c.term));
    expectShownWhole(w, "designed");
    w.setSize(1000, 500);
    expectShownWhole(w, "1000x500");
}

// Typed into New's fields: the definition pasted, as a user pastes.
TEST_P(Lengthy, PastedTextsShowWholeLinesOnly)
{
    const Lengths& c = GetParam();
    frmTerms& w = open();
    w.cmdUnlock().Push();
    w.cmdNew().Push();
    for (auto [area, text] : {std::pair{&w.txtTerm(), c.term}, std::pair{&w.txtDef(), c.definition}}) {
        QGuiApplication::clipboard()->setText(text);
        area->edit()->setFocus();
        QTest::keyClick(area->edit(), Qt::Key_V, Qt::ControlModifier);
    }
    // A text area keeps line breaks its own way.
    EXPECT_EQ(QString(w.lblDef().Text()).remove(QLatin1Char('\r')).size(),
              QString(c.definition).remove(QLatin1Char('\r')).size());
    expectShownWhole(w, "designed");
}

// Fault: the heading kept its lines above the picture, which left it one
// line: "Personnel accountability report" read "Personnel accountability",
// with nothing to show that words were missing. Every term of the sample
// glossary, chosen in the list, heads the display whole (none needs more
// than the heading's two lines).
TEST_F(TermsTest, EverySampleTermHeadsTheDisplayWhole)
{
    frmTerms& w = open();
    const QStringList terms = rows(w.List1());
    ASSERT_GE(terms.size(), 80);
    for (const QString& term : terms) {
        click(w.List1(), term);
        testenv::processEvents();
        ASSERT_EQ(w.txtTerm().Text(), term);
        EXPECT_EQ(w.lblTerm().label()->text().split(QLatin1Char('\n')).join(QLatin1Char(' ')), term);
    }
    click(w.List1(), QStringLiteral("Personnel accountability report"));
    w.surface()->repaint();
    keep(*w.surface(), "terms-heading-sample");
}

const Lengths kLengths[] = {
    {"SampleHeading", QStringLiteral("Personnel accountability report"), wordsOf(200)},
    {"HeadingOf59", wordsOf(59), wordsOf(540)},
    {"HeadingOf120", wordsOf(120), wordsOf(2000)},
    {"WordsOf60000", wordsOf(300), wordsOf(60000)},
    {"NoBlanks60000", noBlanks(500), noBlanks(60000)},
    {"Lines6000", wordsOf(40), QString(QStringLiteral("line\r\n")).repeated(6000)},
};

INSTANTIATE_TEST_SUITE_P(Terms, Lengthy, ::testing::ValuesIn(kLengths),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
