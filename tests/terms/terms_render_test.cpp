// Draws the terminology window and the vocabulary test builder with a term
// chosen and a test under way. Set TARVENOR_SHOTS to a folder to keep the pictures.
#include "platform/SystemFont.h"
#include "terms_fixture.h"

#include <QDir>
#include <QImage>
#include <QPixmap>

namespace {

using termstest::TermsTest;

void keep(QWidget& w, const char* name)
{
    const QString folder = qEnvironmentVariable("TARVENOR_SHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        w.grab().toImage().save(QDir(folder).filePath(QString::fromLatin1(name)));
    }
}

// Every visible control lies inside the window's content.
void expectInside(plat::Window& w)
{
    for (const auto& c : w.controls())
        if (c->widget() && c->Visible()) {
            const QRect r(c->widget()->mapTo(w.surface(), QPoint(0, 0)), c->widget()->size());
            EXPECT_TRUE(w.surface()->rect().contains(r)) << c->Name().toStdString();
        }
}

using Render = TermsTest;

TEST_F(Render, TheTerminologyWindowIsDrawnAsDesigned)
{
    plat::installSystemFont();
    frmTerms& w = open();
    click(w.List1(), "Flashover");
    type(w.txtSearch(), "flashover");
    testenv::processEvents();
    keep(w, "terms.png");
    expectInside(w);
    EXPECT_EQ(w.cmdRead().widget()->parentWidget(), w.Canvas1().widget());
    EXPECT_EQ(w.cmdRead().Left(), 129);
    EXPECT_EQ(w.cmdSave().Top(), 483);
    EXPECT_EQ(w.surface()->grab().toImage().pixelColor(1100, 300), QColor(Qt::white));
}

TEST_F(Render, TheVocabularyBuilderIsDrawnAsDesigned)
{
    plat::installSystemFont();
    exec("INSERT INTO Vocab (Terms, Def) VALUES ('Backdraft', 'd'), ('Mayday', 'd')");
    open().cmdCreate().Push();
    frmVocab& v = *plat::ifOpen<frmVocab>();
    doubleClick(v.List1(), "Flashover");
    testenv::processEvents();
    keep(v, "vocab.png");
    expectInside(v);
    EXPECT_EQ(v.List2().Left(), 366);
    EXPECT_EQ(v.Canvas1().widget()->parentWidget(), v.GroupBox1().widget());
}

} // namespace
