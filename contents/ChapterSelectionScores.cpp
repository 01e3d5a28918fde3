// The last session and the chapter's high score, as the contents window
// shows them.
#include "data/ContentsQueries.h"
#include "contents/frmContents.h"

namespace {

const QChar CR(13);

} // namespace

void frmContents::GetScore()
{
    const data::RecordSetPtr s = data::lastSession(QZ7CD);
    auto field = [&s](const char* column) { return s ? s->Field(QLatin1String(column)) : QString(); };
    txtCorrect().setText(field("Correct"));
    txtIncorrect().setText(field("Incorrect"));
    txtScore().setText(field("Score"));
    txtCount().setText(field("Count"));
    txtQNUMLook().setText(field("Total"));
    txtChapterLook().setText(field("Chapter"));
    txtTime().setText(field("balloon"));
    txtDate().setText(field("Date1"));
    txtTime2().setText(field("Time1"));
    txtSkin().setText(field("skin"));
    txtUser().setText(field("First") + QStringLiteral(" ") + field("User"));

    const QStringList captions = {
        QStringLiteral("Last Chapter Accessed -"), QStringLiteral("Date Of Access -"),
        QStringLiteral("Time Of Access -"), QStringLiteral("Time Duration -"),
        QStringLiteral("Number Of Questions Answered Correctly -"),
        QStringLiteral("Number Of Questions Answered Incorrectly -"), QStringLiteral("Score -"),
        QStringLiteral("Last Question Answered -"),
    };
    const QStringList values = {
        txtChapterLook().Text(), txtDate().Text(), txtTime2().Text(), txtTime().Text(),
        txtCorrect().Text(), txtIncorrect().Text(), txtScore().Text() + QStringLiteral("%"), txtCount().Text(),
    };
    staScores().setText(captions.join(CR) + CR);
    staScores2().setText(values.join(CR) + CR);

    txtK().setText(txtChapterLook().Text());
    txtChapter().setText(txtK().Text());
}

// The high score is that of the first Chapters row bearing the key's name.
void frmContents::GetLastScore()
{
    rs = data::chaptersNamed(QZ7CD, txtK().Text());
    txtLastScore().setText(rs ? rs->Field(QStringLiteral("Line")) : QString());
    const bool has = !txtLastScore().Text().isEmpty();
    lblScore().setText(has ? QStringLiteral("High Score -->") : QString());
    lblPercent().setVisible(has);
}

// The whole bank, and a name no chapter bears, keep no high score: the
// caption announces a new one only when one was stored.
void frmContents::SaveLastScore()
{
    rs = data::chaptersNamed(QZ7CD, txtK().Text());
    if (!rs || rs->EOF_())
        return;
    rs->Edit();
    rs->setField(QStringLiteral("Line"), txtLastScore().Text().trimmed());
    const bool stored = rs->Update();
    if (stored)
        lblScore().setText(QStringLiteral("New High Score --> "));
}
