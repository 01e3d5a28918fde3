// The last session and the chapter's high score, as the contents window
// shows them.
#include "data/ContentsQueries.h"
#include "contents/frmContents.h"

namespace {

const QChar CR(13);

} // namespace

void frmContents::GetScore()
{
    // Refused (the bank said why), the figures and the key shown stay.
    const data::Read<data::RecordSet> stored = data::lastSession(QZ7CD);
    if (stored)
        showLastSession(*stored);
}

void frmContents::showLastSession(const data::RecordSet& stored)
{
    const data::LastSessionRow last = data::readLastSession(&stored);
    txtCorrect().setText(last.correct);
    txtIncorrect().setText(last.incorrect);
    txtScore().setText(last.score);
    txtCount().setText(last.lastQuestion);
    txtQNUMLook().setText(last.total);
    txtChapterLook().setText(last.chapter);
    txtTime().setText(last.duration);
    txtDate().setText(last.date);
    txtTime2().setText(last.time);
    txtSkin().setText(last.skin);
    txtUser().setText(last.firstName + QStringLiteral(" ") + last.user);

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
bool frmContents::GetLastScore()
{
    const data::Read<data::RecordSet> named = data::chaptersNamed(QZ7CD, txtK().Text());
    if (!named)
        return false;
    showHighScore(named.set());
    return true;
}

void frmContents::showHighScore(const data::RecordSetPtr& named)
{
    rs = named;
    txtLastScore().setText(data::highScore(rs.get()));
    const bool has = !txtLastScore().Text().isEmpty();
    lblScore().setText(has ? QStringLiteral("High Score -->") : QString());
    lblPercent().setVisible(has);
}

// The whole bank, and a name no chapter bears, keep no high score: the
// caption announces a new one only when one was stored.
void frmContents::SaveLastScore() { SaveLastScore(QZ7CD); }

void frmContents::SaveLastScore(const data::DatabasePtr& through)
{
    // A read the bank refused (it said why) fails a step it is part of: the
    // better score is kept with the rest of that step, or not at all.
    const data::Read<data::RecordSet> named = data::chaptersNamed(through, txtK().Text());
    if (!named) {
        if (through->inTransaction())
            data::partOfStep(through, false);
        return;
    }
    rs = named.set();
    if (data::storeHighScore(rs, txtLastScore().Text().trimmed()))
        lblScore().setText(QStringLiteral("New High Score --> "));
}
