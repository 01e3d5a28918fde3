// The last session and the chapter's high score, as the contents window
// shows them.
#include "contents/frmContents.h"

namespace {

const QChar CR(13);

// The high score is that of the first Chapters row bearing the key's name.
data::RecordSetPtr keyedChapters(const data::DatabasePtr& db, const QString& key)
{
    return db->SQLSelect(QStringLiteral("SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)"), {key});
}

} // namespace

void frmContents::GetScore()
{
    const data::RecordSetPtr s = QZ7CD->SQLSelect(QStringLiteral(
        "SELECT Correct, Incorrect, Score, Count, Total, Chapter, balloon, Date1, Time1, skin, First, User "
        "FROM Settings1"));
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

void frmContents::GetLastScore()
{
    rs = keyedChapters(QZ7CD, txtK().Text());
    txtLastScore().setText(rs ? rs->Field(QStringLiteral("Line")) : QString());
    const bool has = !txtLastScore().Text().isEmpty();
    lblScore().setText(has ? QStringLiteral("High Score -->") : QString());
    lblPercent().setVisible(has);
}

// The whole bank, and a name no chapter bears, keep no high score: the
// caption announces a new one only when one was stored.
void frmContents::SaveLastScore()
{
    rs = keyedChapters(QZ7CD, txtK().Text());
    if (!rs || rs->EOF_())
        return;
    rs->Edit();
    rs->setField(QStringLiteral("Line"), txtLastScore().Text().trimmed());
    const bool stored = rs->Update();
    QZ7CD->Commit();
    if (stored)
        lblScore().setText(QStringLiteral("New High Score --> "));
}
