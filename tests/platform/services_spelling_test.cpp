/*
 * Tests SpellKit and its widgets against a copy of the system's en_US hunspell dictionary: cutting
 * text into words, checking and suggesting, the user dictionary and extra word lists, red marks
 * from hiliteErrors, the checking dialog's walk over queued fields, and SpellTextEdit's menus,
 * hooks and underlining as one types. SpellKitTest copies the dictionary into a temporary folder
 * under dictName, installs the fake services and prepares the shared kit, then unprepares it after
 * each test. The dialog is never shown: the fake spelling service hands it to a drive function
 * that calls its actions.
 */
#include "platform/Services.h"
#include "platform/SpellCheckDialog.h"
#include "platform/SpellKit.h"
#include "platform/SpellTextArea.h"
#include "platform/testing/Fakes.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// The base name of the copied .aff and .dic files, which prepare is given in order to find them.
const QString dictName = QStringLiteral("MagicSpeller SCOWL-6 base dict");

// A dictionary folder made for the test from the system's en_US hunspell files.
class SpellKitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without the system dictionary every fixture test is skipped, and SpellTextEditTest's
        // SetUp checks for that.
        if (!QFile::exists(QStringLiteral("/usr/share/hunspell/en_US.dic")))
            GTEST_SKIP() << "no en_US hunspell dictionary on this machine";
        folder = dir.filePath(QStringLiteral("base dictionary"));
        QDir().mkpath(folder);
        QFile::copy(QStringLiteral("/usr/share/hunspell/en_US.aff"), QDir(folder).filePath(dictName + QStringLiteral(".aff")));
        QFile::copy(QStringLiteral("/usr/share/hunspell/en_US.dic"), QDir(folder).filePath(dictName + QStringLiteral(".dic")));
        fakes = plat::testing::installFakes();
        // The last argument is the suggestion limit, 5 here, which the limit test relies on.
        ASSERT_TRUE(kit().prepare(folder, dictName, 5));
    }
    // Unpreparing keeps the shared kit from holding on to a folder that is deleted along with dir.
    void TearDown() override { kit().unprepare(); }
    // Fixture tests use the process-wide kit, the same one that SpellTextEdit adds words to.
    static plat::SpellKit& kit() { return plat::spellKit(); }

    QTemporaryDir dir;
    QString folder;
    plat::testing::Fakes fakes{};
};

QStringList wordsOf(const QString& text)
{
    QStringList out;
    // words yields start-and-length spans into text, which are mapped back to substrings here.
    for (const auto& span : plat::SpellKit::words(text))
        out << text.mid(span.start, span.length);
    return out;
}

// The foreground of the highlighter's mark on the first letter of a word.
QTextLayout::FormatRange markAt(QTextEdit& edit, const QString& word)
{
    // Finds the word's block, turns its document position into an offset within that block and
    // returns the layout range covering the offset. With no mark, a default range comes back whose
    // foreground colour is black.
    const int at = int(edit.toPlainText().indexOf(word));
    const QTextBlock block = edit.document()->findBlock(at);
    for (const auto& range : block.layout()->formats()) {
        const int offset = at - block.position();
        if (range.start <= offset && offset < range.start + range.length)
            return range;
    }
    return {};
}

TEST(SpellKitWords, CutsTextIntoCheckableWords)
{
    struct Case { const char* text; QStringList words; };
    // Apostrophes inside words are kept, tokens with digits are dropped, surrounding quotes and
    // hyphens separate words, a typographic apostrophe counts as part of the word, blanks give
    // nothing, and accented letters stay in their word.
    const Case cases[] = {
        {"Don't panic, O'Brien's crew", {"Don't", "panic", "O'Brien's", "crew"}},
        {"the 10th floor, 2nd alarm", {"the", "floor", "alarm"}},
        {"'quoted' words-with-hyphens", {"quoted", "words", "with", "hyphens"}},
        {"don\u2019t stop", {"don\u2019t", "stop"}},
        {"  ", {}},
        {"naïve café", {"naïve", "café"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wordsOf(QString::fromUtf8(c.text)), c.words) << c.text;
}

TEST(SpellKitPrepare, MissingDictionaryLeavesTheKitUnpreparedButSetsSuggestions)
{
    QTemporaryDir empty;
    plat::SpellKit kit;
    // An empty folder holds no dictionary, so prepare fails yet keeps the limit of 7. The
    // unprepared kit accepts every word, suggests nothing and writes no user dictionary.
    EXPECT_FALSE(kit.prepare(empty.path(), dictName, 7));
    EXPECT_FALSE(kit.prepared());
    EXPECT_EQ(kit.maxSuggestions(), 7);
    EXPECT_TRUE(kit.check(QStringLiteral("qwxzzt")));      // nothing is marked
    EXPECT_TRUE(kit.suggest(QStringLiteral("qwxzzt")).isEmpty());
    kit.addToUserDictionary(QStringLiteral("Quillmoor"));  // harmless
    EXPECT_FALSE(QFile::exists(QDir(empty.path()).filePath(QStringLiteral("MagicSpeller user dict"))));
}

TEST_F(SpellKitTest, ChecksAndSuggestsUpToTheLimit)
{
    EXPECT_TRUE(kit().check(QStringLiteral("ventilation")));
    // A capitalised word and a typographic apostrophe are accepted.
    EXPECT_TRUE(kit().check(QStringLiteral("Ventilation")));
    EXPECT_TRUE(kit().check(QStringLiteral("don\u2019t")));
    EXPECT_FALSE(kit().check(QStringLiteral("ventilaton")));
    const QStringList s = kit().suggest(QStringLiteral("ventilaton"));
    EXPECT_TRUE(s.contains(QStringLiteral("ventilation")));
    EXPECT_LE(s.size(), 5);
    // A limit of 1 cuts the list to exactly one suggestion; the limit is then restored for the
    // checks below.
    kit().setMaxSuggestions(1);
    EXPECT_EQ(kit().suggest(QStringLiteral("ventilaton")).size(), 1);
    kit().setMaxSuggestions(5);
    // Letters outside ASCII reach the dictionary intact.
    EXPECT_FALSE(kit().check(QStringLiteral("naïve")));
    EXPECT_TRUE(kit().suggest(QStringLiteral("naïve")).contains(QStringLiteral("naive")));
}

TEST_F(SpellKitTest, UserDictionaryIsKeptBesideTheDictionaryAndReloaded)
{
    const QString userFile = QDir(folder).filePath(QStringLiteral("MagicSpeller user dict"));
    EXPECT_EQ(kit().userDictionaryPath(), userFile);
    EXPECT_FALSE(kit().check(QStringLiteral("Quillmoor")));
    kit().addToUserDictionary(QStringLiteral("Quillmoor"));
    // Adding the same word a second time writes nothing, as the file contents below show.
    kit().addToUserDictionary(QStringLiteral("Quillmoor"));
    kit().addToUserDictionary(QStringLiteral("Tarvénor"));
    EXPECT_TRUE(kit().check(QStringLiteral("Quillmoor")));
    EXPECT_TRUE(kit().check(QStringLiteral("Tarvénor")));

    QFile file(userFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is UTF-8, with one word per line in the order added, each ending in a newline.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("Quillmoor\nTarvénor\n"));
    file.close();

    // Preparing again reloads the user words from the folder.
    ASSERT_TRUE(kit().prepare(folder, dictName, 5));
    EXPECT_TRUE(kit().check(QStringLiteral("Quillmoor")));
    EXPECT_TRUE(kit().check(QStringLiteral("Tarvénor")));
    // Prepared from one item, "<folder>/<name>", as the start-up hands it over.
    ASSERT_TRUE(kit().prepare(QDir(folder).filePath(dictName), 5));
    EXPECT_TRUE(kit().check(QStringLiteral("Quillmoor")));
}

// A further word list beside the dictionary, under its affix rules, is known
// from the next preparing on; the dictionary's own files are left as they are.
TEST_F(SpellKitTest, WordListsBesideTheDictionaryAreKnown)
{
    EXPECT_FALSE(kit().check(QStringLiteral("backdrafts")));
    QFile list(QDir(folder).filePath(QStringLiteral("Trade words.dic")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // A hunspell word list: a count line, then one word per line, with backdraft taking the
    // dictionary's S affix flag so that its plural and capitalised forms are accepted.
    list.write("2\nbackdraft/S\nkPa\n");
    list.close();
    // The list is known only from this preparing on.
    ASSERT_TRUE(kit().prepare(folder, dictName, 5));
    for (const char* word : {"backdraft", "Backdrafts", "kPa", "ventilation"})
        EXPECT_TRUE(kit().check(QLatin1String(word))) << word;
    // A near miss of a listed word stays unknown.
    EXPECT_FALSE(kit().check(QStringLiteral("backdraftt")));
}

TEST_F(SpellKitTest, HiliteErrorsMarksUnknownWordsRedAndEmptiesTheList)
{
    QTextEdit edit;
    edit.setReadOnly(true);
    edit.setPlainText(QStringLiteral("The ventilaton fan\nis reddy"));
    // addFieldToCheck queues the field, and hiliteErrors marks it and empties the queue.
    kit().addFieldToCheck(&edit);
    kit().hiliteErrors();
    EXPECT_TRUE(kit().fieldsToCheck().isEmpty());
    EXPECT_EQ(markAt(edit, QStringLiteral("ventilaton")).format.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(markAt(edit, QStringLiteral("reddy")).format.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(markAt(edit, QStringLiteral("fan")).format.foreground().color(), QColor(0, 0, 0));
    // The text itself is untouched: the mark is not stored in the document.
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("The ventilaton fan\nis reddy"));

    // A word added to the dictionary loses its mark.
    kit().addToUserDictionary(QStringLiteral("reddy"));
    // The mark goes without another call to hiliteErrors.
    EXPECT_EQ(markAt(edit, QStringLiteral("reddy")).format.foreground().color(), QColor(0, 0, 0));
}

TEST_F(SpellKitTest, CheckingDialogWritesChangesBackAndWalksEveryField)
{
    QTextEdit question;
    question.setReadOnly(true);    // read-only to the user, not to the check
    question.setPlainText(QStringLiteral("Which ventilaton method uses fans?"));
    QLineEdit option;
    option.setText(QStringLiteral("Posative pressure Quillmoor"));
    QTextEdit notes;
    notes.setPlainText(QStringLiteral("Nothing wrong here."));

    QStringList seen;
    // Instead of showing the dialog, the fake spelling service calls drive with it. Each action
    // moves to the next unknown word, across the fields in the order they were added.
    fakes.spelling->drive = [&](plat::SpellCheckDialog& d) {
        seen << d.word();
        EXPECT_EQ(d.field(), &question);
        // The proposed replacement starts as the first suggestion.
        EXPECT_EQ(d.replacement(), d.suggestions().value(0));
        // changeTo writes the given word into the read-only question and moves on to the option
        // field.
        d.changeTo(QStringLiteral("ventilation"));
        seen << d.word();
        EXPECT_EQ(d.field(), &option);
        d.change();                    // the first suggestion
        seen << d.word();
        // add puts the unknown name in the user dictionary; nothing unknown remains, so the walk
        // is at its end and notes is never visited.
        d.add();
        EXPECT_TRUE(d.atEnd());
    };
    for (QWidget* f : {static_cast<QWidget*>(&question), static_cast<QWidget*>(&option), static_cast<QWidget*>(&notes)})
        kit().addFieldToCheck(f);
    kit().checkSpelling();

    EXPECT_EQ(fakes.spelling->runs, 1);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("ventilaton"), QStringLiteral("Posative"), QStringLiteral("Quillmoor")}));
    EXPECT_EQ(question.toPlainText(), QStringLiteral("Which ventilation method uses fans?"));
    EXPECT_EQ(option.text(), QStringLiteral("Positive pressure Quillmoor"));
    EXPECT_TRUE(kit().check(QStringLiteral("Quillmoor")));
    // Reaching the end of the walk gives the completion notice.
    EXPECT_EQ(fakes.messages->notices, QStringList{plat::SpellCheckDialog::completeText()});
    EXPECT_TRUE(kit().fieldsToCheck().isEmpty());
}

TEST_F(SpellKitTest, CheckingDialogIgnoreAndDone)
{
    QTextEdit text;
    text.setPlainText(QStringLiteral("reddy steddy goe"));
    fakes.spelling->drive = [](plat::SpellCheckDialog& d) {
        EXPECT_EQ(d.word(), QStringLiteral("reddy"));
        // ignore leaves "reddy" as it is. finish ends the walk before "goe", and a walk cut short
        // gives no completion notice.
        d.ignore();
        EXPECT_EQ(d.word(), QStringLiteral("steddy"));
        d.finish();
    };
    kit().addFieldToCheck(&text);
    kit().checkSpelling();
    EXPECT_EQ(text.toPlainText(), QStringLiteral("reddy steddy goe"));
    EXPECT_TRUE(fakes.messages->notices.isEmpty());

    // Nothing to correct: no dialog, only the notice.
    text.setPlainText(QStringLiteral("All clear."));
    // The first run emptied the queue, so the field is queued again.
    kit().addFieldToCheck(&text);
    kit().checkSpelling();
    EXPECT_EQ(fakes.spelling->runs, 1);
    EXPECT_EQ(fakes.messages->notices, QStringList{plat::SpellCheckDialog::completeText()});
}

TEST_F(SpellKitTest, ClosedFieldsAreDroppedFromTheList)
{
    auto* gone = new QTextEdit;
    gone->setPlainText(QStringLiteral("ventilaton"));
    kit().addFieldToCheck(gone);
    // Deleting a queued widget removes it from the queue, so no dialog runs for it.
    delete gone;
    EXPECT_TRUE(kit().fieldsToCheck().isEmpty());
    kit().checkSpelling();
    EXPECT_EQ(fakes.spelling->runs, 0);
}

class SpellTextEditTest : public SpellKitTest {
protected:
    void SetUp() override
    {
        SpellKitTest::SetUp();
        // The base SetUp may have skipped, in which case the edit is left alone.
        if (IsSkipped())
            return;
        edit.resize(400, 200);
        edit.setPlainText(QStringLiteral("A ventilaton fan"));
        edit.show();   // laid out, as an area on a window is
    }
    QPoint pointOf(const QString& word)
    {
        QTextCursor c(edit.document());
        // Two characters into the word, so the point falls inside it rather than on its boundary.
        c.setPosition(int(edit.toPlainText().indexOf(word)) + 2);
        return edit.cursorRect(c).center();
    }
    static QStringList texts(const QMenu& menu)
    {
        QStringList out;
        for (QAction* a : menu.actions())
            out << a->text();
        return out;
    }
    plat::SpellTextEdit edit;
};

TEST_F(SpellTextEditTest, ContextMenuOffersSuggestionsAndReplacesTheWord)
{
    // The suggestions come first, "ventilation" at their head, followed by the add item.
    auto menu = edit.contextMenuAt(pointOf(QStringLiteral("ventilaton")));
    ASSERT_TRUE(menu);
    EXPECT_EQ(texts(*menu).value(0), QStringLiteral("ventilation"));
    EXPECT_TRUE(texts(*menu).contains(QStringLiteral("Add to dictionary")));
    // Triggering a suggestion replaces the whole word under the point.
    menu->actions().value(0)->trigger();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("A ventilation fan"));

    // On a known word only the ordinary edit items are offered.
    auto plain = edit.contextMenuAt(pointOf(QStringLiteral("fan")));
    ASSERT_TRUE(plain);
    EXPECT_FALSE(texts(*plain).contains(QStringLiteral("Add to dictionary")));
}

TEST_F(SpellTextEditTest, ReadOnlyAreaStillAddsToTheDictionary)
{
    edit.setReadOnly(true);
    auto menu = edit.contextMenuAt(pointOf(QStringLiteral("ventilaton")));
    ASSERT_TRUE(menu);
    // In a read-only area the suggestion items are disabled, yet the add item, found by its object
    // name, still adds the word while the text stays unchanged.
    EXPECT_FALSE(menu->actions().value(0)->isEnabled());
    for (QAction* a : menu->actions()) {
        if (a->objectName() == QStringLiteral("SpellAddToDictionary"))
            a->trigger();
    }
    EXPECT_TRUE(plat::spellKit().check(QStringLiteral("ventilaton")));
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("A ventilaton fan"));
}

TEST_F(SpellTextEditTest, HookDecidesWhetherTheMenuShowsAndAddsItsItems)
{
    QStringList before;
    // The hook gets the menu with the spelling items already in it; returning false makes
    // contextMenuAt return no menu.
    edit.contextMenuHook = [&](QMenu* menu, const QPoint&) {
        before = texts(*menu);
        menu->addAction(QStringLiteral("&Copy"));
        return false;
    };
    EXPECT_FALSE(edit.contextMenuAt(pointOf(QStringLiteral("ventilaton"))));
    EXPECT_TRUE(before.contains(QStringLiteral("Add to dictionary")));

    edit.contextMenuHook = [](QMenu* menu, const QPoint&) {
        menu->addAction(QStringLiteral("&Copy"));
        return true;
    };
    // Returning true keeps the menu; on a known word with a hook set, it holds only what the hook
    // added.
    auto menu = edit.contextMenuAt(pointOf(QStringLiteral("fan")));
    ASSERT_TRUE(menu);
    EXPECT_EQ(texts(*menu), QStringList{QStringLiteral("&Copy")});
}

TEST_F(SpellTextEditTest, KeysReachTheHookAndTheTextAndTypingMarksWords)
{
    edit.setReadOnly(false);
    edit.setPlainText(QString());
    edit.setCheckSpellingAsYouType(true);
    QStringList keys;
    // The hook sees every key, and each key still reaches the text.
    edit.keyDownHook = [&](QKeyEvent* e) { keys << e->text(); };
    for (const QChar c : QStringLiteral("goe ")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&edit, &press);
    }
    EXPECT_EQ(keys, (QStringList{QStringLiteral("g"), QStringLiteral("o"), QStringLiteral("e"), QStringLiteral(" ")}));
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("goe "));
    // The trailing space ends the word, after which "goe" carries a wave underline.
    EXPECT_EQ(markAt(edit, QStringLiteral("goe")).format.underlineStyle(), QTextCharFormat::WaveUnderline);
}

// A read-only area checked as one types underlines the unknown words of the
// paragraphs on show, wherever the user scrolls, and follows its text and the
// dictionary.
TEST_F(SpellKitTest, ReadOnlyAreaUnderlinesUnknownWordsWhereverItIsScrolled)
{
    plat::SpellTextEdit edit;
    edit.resize(400, 200);
    edit.setReadOnly(true);
    edit.setCheckSpellingAsYouType(true);
    // 300 paragraphs with a misspelling in only the first and the last, so the last one is out of
    // view until the cursor goes there.
    QStringList lines(300, QStringLiteral("A fan"));
    lines.first() = QStringLiteral("A ventilaton fan");
    lines.last() = QStringLiteral("The last ventilaton");
    edit.setPlainText(lines.join(QLatin1Char('\n')));
    edit.show();
    const auto underlined = [&edit](int paragraph) {
        edit.grab();   // painted, as the user sees it
        QStringList words;
        const QTextBlock block = edit.document()->findBlockByNumber(paragraph);
        for (const auto& range : block.layout()->formats())
            if (range.format.underlineStyle() == QTextCharFormat::WaveUnderline)
                words << block.text().mid(range.start, range.length);
        return words;
    };
    EXPECT_EQ(underlined(0), QStringList{QStringLiteral("ventilaton")});
    edit.moveCursor(QTextCursor::End);   // Ctrl+End
    // Moving to the end scrolls the last paragraph into view, and its misspelling is then
    // underlined.
    EXPECT_EQ(underlined(299), QStringList{QStringLiteral("ventilaton")});

    // New text is checked again at the next paint.
    edit.setPlainText(QStringLiteral("Smoke ventilaton and goe"));
    EXPECT_EQ(underlined(0), (QStringList{QStringLiteral("ventilaton"), QStringLiteral("goe")}));
    // Adding the word to the user dictionary removes its underline.
    kit().addToUserDictionary(QStringLiteral("ventilaton"));
    EXPECT_EQ(underlined(0), QStringList{QStringLiteral("goe")});
    // Turning checking off clears every underline.
    edit.setCheckSpellingAsYouType(false);
    EXPECT_EQ(underlined(0), QStringList{});
}

// A hyphenated word whose parts are words, or a prefix written before a
// word, is no misspelling; the parts are still checked one by one.
TEST_F(SpellKitTest, HyphenatedWordsAreCheckedPartByPart)
{
    plat::SpellTextEdit edit;
    edit.resize(600, 200);
    edit.setReadOnly(true);
    edit.setCheckSpellingAsYouType(true);
    // Pre-incident, post-incident, size-up and non-load pass as whole words. A lone "pre", a
    // dangling "pre-" and the misspelt part of Pre-ventilaton are underlined.
    edit.setPlainText(QStringLiteral("Pre-incident plans, a post-incident size-up and non-load walls; "
                                     "pre planning, pre- and Pre-ventilaton"));
    edit.show();
    edit.grab();
    QStringList underlined;
    const QTextBlock block = edit.document()->firstBlock();
    for (const auto& range : block.layout()->formats())
        if (range.format.underlineStyle() == QTextCharFormat::WaveUnderline)
            underlined << block.text().mid(range.start, range.length);
    EXPECT_EQ(underlined, (QStringList{QStringLiteral("pre"), QStringLiteral("pre"), QStringLiteral("ventilaton")}));
}

} // namespace
