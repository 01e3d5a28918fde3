// Reading the question aloud, stopping speech, and the voice assist that
// reads each new question and speaks the verdict of each answer.
#include "drill/DrillSupport.h"
#include "platform/Services.h"

using namespace drill;

namespace {

void say(const QString& text) { plat::Speak(text, false); }

QString optionText(const AnsweredQuestion& answered, const QString& letter)
{
    if (plat::sameText(letter, "A")) return answered.optionA;
    if (plat::sameText(letter, "B")) return answered.optionB;
    if (plat::sameText(letter, "C")) return answered.optionC;
    if (plat::sameText(letter, "D")) return answered.optionD;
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
    const QString optionA = txtA().Text();
    const QString optionB = txtB().Text();
    const QString optionC = txtC().Text();
    const QString optionD = txtD().Text();
    const QString dot = QStringLiteral(".");
    if (!inMode(*this, AnswerMode::ShowOnlyCorrect)) {
        plat::Speak(QStringLiteral(" "), true);
        say(question);
        say(QStringLiteral("A!"));
        say(optionA + dot);
        say(QStringLiteral("B!"));
        say(optionB + dot);
        say(QStringLiteral("C!"));
        say(optionC + dot);
        say(QStringLiteral("D!"));
        say(optionD + dot);
        return;
    }
    say(question);
    const QString letter = txtAnswer().Text();
    if (plat::sameText(letter, "A")) {
        say(optionA + dot);
    } else if (plat::sameText(letter, "B")) {
        say(optionB + dot);
    } else if (plat::sameText(letter, "C")) {
        say(optionC + dot);
    } else if (plat::sameText(letter, "D")) {
        if (plat::sameText(optionD, "All the above.")) {
            for (const QString& text : {optionA, optionB, optionC, optionD})
                say(text + dot);
        } else {
            say(optionD + dot);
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

AnsweredQuestion drill::answeredQuestion(const frmMain& window)
{
    return {verdictOf(window.txtSA().Text()), window.txtAnswer().Text(), window.txtA().Text(),
            window.txtB().Text(), window.txtC().Text(), window.txtD().Text()};
}

void drill::speakVerdict(const AnsweredQuestion& answered)
{
    if (answered.verdict == Verdict::Incorrect) {
        say(QStringLiteral("Incorrect!"));
        // The sentence for C has no blank after it, unlike the other three.
        static const char* const sentences[] = {"The Correct Answer was A! ", "The Correct Answer was B! ",
                                                "The Correct Answer was C!", "The Correct Answer was D! "};
        static const char* const letters[] = {"A", "B", "C", "D"};
        for (int row = 0; row < 4; ++row) {
            if (plat::sameText(answered.letter, letters[row])) {
                say(QString::fromLatin1(sentences[row]));
                say(optionText(answered, answered.letter));
            }
        }
    } else if (answered.verdict == Verdict::Correct) {
        say(QStringLiteral("Correct!"));
    }
}
