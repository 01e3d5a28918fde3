/*
 * Provides the program's one spell checker over a hunspell dictionary, whose reading is put off
 * until the first look-up. prepare() records the dictionary files and a deferred load. speller()
 * runs that load once and keeps its speller, encoding and user words. check() and suggest()
 * convert each word to the dictionary's encoding and remember answers in a cache that every
 * dictionaryChanged signal empties. words() cuts text into the spans that are checked. The listed
 * fields are used up by either checkSpelling() (the dialog) or hiliteErrors() (red marking).
 */
#include "platform/SpellKit.h"
#include "platform/Files.h"
#include "platform/Services.h"
#include "platform/SpellCheckDialog.h"
#include "platform/SpellHighlighter.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTextStream>
#include <hunspell.hxx>

namespace plat {

namespace {
const QString userDictionaryName = QStringLiteral("MagicSpeller user dict");

// Both the plain and the typographic apostrophe may stand inside a word.
bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

// A word as the dictionary holds it: UTF-8 or Latin-1, as its files say,
// with a typographic apostrophe as a plain one.
QByteArray encodeWord(const QString& word, bool utf8)
{
    QString plain = word;
    // The dictionary and the user file hold plain apostrophes, so "don’t" is looked up as "don't".
    plain.replace(QChar(0x2019), QLatin1Char('\''));
    return utf8 ? plain.toUtf8() : plain.toLatin1();
}

bool isWordChar(QChar c)
{
    // Marks count as word characters, so a letter followed by a combining accent stays one word.
    return c.isLetterOrNumber() || c.isMark();
}

bool isHyphen(QChar c)
{
    return c == QLatin1Char('-') || c == QChar(0x2010) || c == QChar(0x2011);
}

// Prefixes that English writes with a hyphen before a word.
bool isHyphenPrefix(const QString& word)
{
    static const QSet<QString> prefixes = {
        QStringLiteral("anti"),  QStringLiteral("bi"),     QStringLiteral("co"),    QStringLiteral("counter"),
        QStringLiteral("de"),    QStringLiteral("ex"),     QStringLiteral("extra"), QStringLiteral("inter"),
        QStringLiteral("intra"), QStringLiteral("mid"),    QStringLiteral("multi"), QStringLiteral("neo"),
        QStringLiteral("non"),   QStringLiteral("post"),   QStringLiteral("pre"),   QStringLiteral("pro"),
        QStringLiteral("re"),    QStringLiteral("self"),   QStringLiteral("semi"),  QStringLiteral("sub"),
        QStringLiteral("super"), QStringLiteral("trans"),  QStringLiteral("tri"),   QStringLiteral("ultra"),
        QStringLiteral("un"),
    };
    // Compared in lower case, so "Pre" at the start of a sentence matches too.
    return prefixes.contains(word.toLower());
}
} // namespace

SpellKit& spellKit()
{
    // A function-local static: made on the first call, and one for the whole program.
    static SpellKit kit;
    return kit;
}

SpellKit::SpellKit()
{
    // The dialog runs modally by default; setDialogRunner replaces this.
    runner_ = [](SpellCheckDialog& dialog) { dialog.exec(); };
    // A new dictionary or an added word can change any earlier answer, so the whole cache is
    // dropped.
    connect(this, &SpellKit::dictionaryChanged, this, [this] { checked_.clear(); });
}

SpellKit::~SpellKit() = default;

bool SpellKit::prepare(const QString& dictionaryFile, int suggestions)
{
    const QFileInfo info(dictionaryFile);
    // For example, "dict/en_US" gives the folder "dict" and the name "en_US".
    return prepare(info.path(), info.fileName(), suggestions);
}

bool SpellKit::prepare(const QString& dictionaryFolder, const QString& dictionaryName, int suggestions)
{
    // This is set before any early return, so it holds even when preparing fails.
    setMaxSuggestions(suggestions);
    // The old speller is dropped first, so files that cannot be read leave the kit unprepared.
    unprepare();
    const QString folder = QDir::isRelativePath(dictionaryFolder)
                               ? QDir(files::applicationFolder()).filePath(dictionaryFolder)
                               : dictionaryFolder;
    const QString base = QDir(folder).filePath(dictionaryName);
    const QString aff = base + QStringLiteral(".aff");
    const QString dic = base + QStringLiteral(".dic");
    // An empty name, or a missing .aff or .dic file, fails.
    if (dictionaryName.isEmpty() || !QFileInfo(aff).isFile() || !QFileInfo(dic).isFile())
        return false;
    // The user's words sit beside the dictionary; when that folder cannot be
    // written (an installed program), in the user's application data.
    userPath_ = QDir(folder).filePath(userDictionaryName);
    // The user file moves to application data only when neither the folder nor an existing user
    // file can be written.
    if (!QFileInfo(folder).isWritable() && !QFileInfo(userPath_).isWritable()) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(data);
        userPath_ = QDir(data).filePath(userDictionaryName);
    }
    const QByteArray affFile = QFile::encodeName(aff);
    const QByteArray dicFile = QFile::encodeName(dic);
    QList<QByteArray> wordLists;
    // Every other .dic file of the folder, by name order, joins as an extra word list; the main
    // .dic is skipped by its file name.
    for (const QFileInfo& list : QDir(folder).entryInfoList({QStringLiteral("*.dic")}, QDir::Files, QDir::Name))
        if (list.fileName() != QFileInfo(dic).fileName())
            wordLists << QFile::encodeName(list.filePath());
    // Read at the first look-up: read on a thread of its own at start, it
    // slowed the start's own reading and painting by a quarter, and a session
    // that never checks a word keeps its memory free.
    loading_ = std::async(std::launch::deferred, load, affFile, dicFile, wordLists, userPath_);
    emit dictionaryChanged();
    return true;
}

void SpellKit::unprepare()
{
    // Returns with no signal when nothing is loaded or pending.
    if (!prepared())
        return;
    // Getting the pending result empties the future, which prepared() tests; with a deferred
    // launch this runs the load first.
    if (loading_.valid())
        loading_.get();
    speller_.reset();
    userWords_.clear();
    userPath_.clear();
    emit dictionaryChanged();
}

SpellKit::Loaded SpellKit::load(const QByteArray& aff, const QByteArray& dic, const QList<QByteArray>& wordLists,
                               const QString& userPath)
{
    Loaded loaded;
    loaded.speller = std::make_unique<Hunspell>(aff.constData(), dic.constData());
    for (const QByteArray& list : wordLists)
        loaded.speller->add_dic(list.constData());
    QString encoding = QString::fromStdString(loaded.speller->get_dict_encoding()).toUpper();
    // The encoding is upper-cased with hyphens removed, so "utf-8" becomes "UTF8"; any other
    // encoding is treated as Latin-1.
    loaded.utf8 = encoding.remove(QLatin1Char('-')) == QLatin1String("UTF8");
    QFile file(userPath);
    // A missing user file is not an error: the speller is returned without user words.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return loaded;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString word = in.readLine().trimmed();
        // Blank lines and repeated words are skipped.
        if (word.isEmpty() || loaded.userWords.contains(word))
            continue;
        loaded.userWords.insert(word);
        loaded.speller->add(encodeWord(word, loaded.utf8).toStdString());
    }
    return loaded;
}

Hunspell* SpellKit::speller() const
{
    // The future is valid only until its first get(); after that, speller_ keeps the result.
    if (loading_.valid()) {
        Loaded loaded = loading_.get();
        speller_ = std::move(loaded.speller);
        utf8_ = loaded.utf8;
        userWords_ = std::move(loaded.userWords);
    }
    return speller_.get();
}

QByteArray SpellKit::encode(const QString& word) const
{
    return encodeWord(word, utf8_);
}

QString SpellKit::decode(const std::string& word) const
{
    return utf8_ ? QString::fromStdString(word) : QString::fromLatin1(word.data(), qsizetype(word.size()));
}

bool SpellKit::check(const QString& word) const
{
    Hunspell* const speller = this->speller();
    // An unprepared kit, or an empty word, counts as known, so nothing is marked.
    if (!speller || word.isEmpty())
        return true;
    // The cache is keyed by the word as written, so "don’t" and "don't" are stored separately.
    if (const auto known = checked_.constFind(word); known != checked_.cend())
        return *known;
    constexpr qsizetype kMostRemembered = 100000;
    // Past 100000 entries the cache is emptied as a whole rather than trimmed.
    if (checked_.size() >= kMostRemembered)
        checked_.clear();
    const bool correct = speller->spell(encode(word).toStdString());
    checked_.insert(word, correct);
    return correct;
}

bool SpellKit::check(const QString& text, const Span& span) const
{
    const QString word = text.mid(span.start, span.length);
    if (check(word))
        return true;
    const int after = span.start + span.length;
    // For "pre-war", the span (0,3) is "pre": text[3] is '-', text[4] is 'w', and "pre" is a
    // prefix, so the result is true. The `after + 1 < size` test keeps both indexes in range.
    return after + 1 < text.size() && isHyphen(text[after]) && isWordChar(text[after + 1]) && isHyphenPrefix(word);
}

QStringList SpellKit::suggest(const QString& word) const
{
    QStringList out;
    Hunspell* const speller = this->speller();
    if (!speller || word.isEmpty())
        return out;
    for (const std::string& s : speller->suggest(encode(word).toStdString())) {
        // At most maxSuggestions_ entries; a limit of zero gives an empty list.
        if (out.size() >= maxSuggestions_)
            break;
        out << decode(s);
    }
    return out;
}

void SpellKit::addToUserDictionary(const QString& word)
{
    const QString w = word.trimmed();
    Hunspell* const speller = this->speller();
    // Trimmed words that are already known are ignored, so the file gets each word once.
    if (!speller || w.isEmpty() || userWords_.contains(w))
        return;
    userWords_.insert(w);
    speller->add(encode(w).toStdString());
    QFile file(userPath_);
    // One word per line, as load() reads the file back. When the file cannot be written, the word
    // is still known for this session.
    if (file.open(QIODevice::Append | QIODevice::Text)) {
        QTextStream out(&file);
        out << w << '\n';
    } else {
        qWarning("The user dictionary %s cannot be written", qPrintable(userPath_));
    }
    emit dictionaryChanged();
}

QList<SpellKit::Span> SpellKit::words(const QString& text)
{
    QList<Span> out;
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        // For example, "It's 3rd don’t" gives "It's" (0,4) and "don’t" (9,5); "3rd" is dropped
        // because it holds a digit.
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        const int start = i;
        bool digit = false;
        while (i < n) {
            if (isWordChar(text[i])) {
                digit = digit || text[i].isDigit();
                ++i;
            } else if (isApostrophe(text[i]) && i + 1 < n && isWordChar(text[i + 1])) {
                ++i;
            } else {
                break;
            }
        }
        if (!digit)
            out.push_back({start, i - start});
    }
    return out;
}

void SpellKit::addFieldToCheck(QWidget* field)
{
    // Null is ignored; QPointer entries become null when their widget is deleted.
    if (field)
        fields_.push_back(field);
}

QList<QWidget*> SpellKit::fieldsToCheck() const
{
    QList<QWidget*> out;
    for (const QPointer<QWidget>& f : fields_) {
        // Fields destroyed since they were listed are skipped.
        if (f)
            out.push_back(f.data());
    }
    return out;
}

void SpellKit::checkSpelling()
{
    const QList<QWidget*> fields = fieldsToCheck();
    // The list is emptied before the dialog runs, so each check uses it up.
    fields_.clear();
    SpellCheckDialog dialog(*this, fields, QApplication::activeWindow());
    // When the dialog's start() returns false, only the completion message shows and the runner is
    // never called.
    if (!dialog.start()) {
        MsgBox(SpellCheckDialog::completeText());
        return;
    }
    runner_(dialog);
}

void SpellKit::hiliteErrors()
{
    const QList<QWidget*> fields = fieldsToCheck();
    fields_.clear();
    for (QWidget* field : fields) {
        // Only QTextEdit fields are marked; any other listed field is dropped without marking.
        if (auto* edit = qobject_cast<QTextEdit*>(field))
            SpellHighlighter::forDocument(edit->document())->setMarkRed(true);
    }
}

} // namespace plat
