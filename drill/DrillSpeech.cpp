// Reading the question aloud, stopping speech, and the voice assist that
// reads each new question and speaks the verdict of each answer.
#include "drill/DrillSupport.h"
#include "platform/Services.h"

using namespace drill;

namespace {

void say(const QString& text) { plat::Speak(text, false); }

QString optionText(const AnsweredQuestion& q, const QString& letter)
{
    if (plat::sameText(letter, "A")) return q.a;
    if (plat::sameText(letter, "B")) return q.b;
    if (plat::sameText(letter, "C")) return q.c;
    if (plat::sameText(letter, "D")) return q.d;
    return {};
}

} // namespace

// In "Show Only Correct Answer" mode only the correct option is read, after
// whatever is still being said; otherwise the question and all four options,
// each with its letter, in place of what was being said.
void frmMain::cmdRead_Action()
{
    if (emptySet(*this))
        return;   // no question to read
    const QString question = txtQuestion().Text();
    const QString a = txtA().Text();
    const QString b = txtB().Text();
    const QString c = txtC().Text();
    const QString d = txtD().Text();
    const QString dot = QStringLiteral(".");
    if (!inMode(*this, kShowOnlyCorrect)) {
        plat::Speak(QStringLiteral(" "), true);
        say(question);
        say(QStringLiteral("A!"));
        say(a + dot);
        say(QStringLiteral("B!"));
        say(b + dot);
        say(QStringLiteral("C!"));
        say(c + dot);
        say(QStringLiteral("D!"));
        say(d + dot);
        return;
    }
    say(question);
    const QString letter = txtAnswer().Text();
    if (plat::sameText(letter, "A")) {
        say(a + dot);
    } else if (plat::sameText(letter, "B")) {
        say(b + dot);
    } else if (plat::sameText(letter, "C")) {
        say(c + dot);
    } else if (plat::sameText(letter, "D")) {
        if (plat::sameText(d, "All the above.")) {
            for (const QString& text : {a, b, c, d})
                say(text + dot);
        } else {
            say(d + dot);
        }
    }
}

void frmMain::cmdStop_Action()
{
    plat::Speak(QStringLiteral(" "), true);
}

bool frmMain::lblSpeak_MouseDown(int, int)
{
    auto& box = speakBox(*this);
    box.setValue(!box.Value());
    return false;
}

void frmMain::CallSpeak()
{
    speakVerdict(answeredQuestion(*this));
}

AnsweredQuestion drill::answeredQuestion(const frmMain& w)
{
    return {verdictOf(w.txtSA().Text()), w.txtAnswer().Text(), w.txtA().Text(),
            w.txtB().Text(), w.txtC().Text(), w.txtD().Text()};
}

void drill::speakVerdict(const AnsweredQuestion& answered)
{
    if (answered.verdict == Verdict::Incorrect) {
        say(QStringLiteral("Incorrect!"));
        // The sentence for C has no blank after it, as it always had.
        static const char* const sentences[] = {"The Correct Answer was A! ", "The Correct Answer was B! ",
                                                "The Correct Answer was C!", "The Correct Answer was D! "};
        static const char* const letters[] = {"A", "B", "C", "D"};
        for (int i = 0; i < 4; ++i) {
            if (plat::sameText(answered.letter, letters[i])) {
                say(QString::fromLatin1(sentences[i]));
                say(optionText(answered, answered.letter));
            }
        }
    } else if (answered.verdict == Verdict::Correct) {
        say(QStringLiteral("Correct!"));
    }
}
