#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <future>
#include <memory>

class Hunspell;
class QWidget;

namespace plat {

class SpellCheckDialog;

// The spell-check kit: a hunspell dictionary, the user's own words, the list
// of fields the next check works on, the checking dialog and the red marking.
// One kit serves the whole program (spellKit()).
class SpellKit : public QObject {
    Q_OBJECT
public:
    SpellKit();
    ~SpellKit() override;

    // Loads "<folder>/<name>.aff" and ".dic" (a relative folder is taken in
    // the application's folder), every further word list of the folder (a
    // ".dic" file under the same affix rules) and the user dictionary beside
    // them. Returns
    // false, and leaves the kit unprepared, when the files cannot be read;
    // the number of suggestions is set in every case. The dictionary itself
    // is read at the first look-up.
    bool prepare(const QString& dictionaryFolder, const QString& dictionaryName, int suggestions);
    // The same, given the dictionary as one item: "<folder>/<name>".
    bool prepare(const QString& dictionaryFile, int suggestions);
    bool prepared() const { return speller_ != nullptr || loading_.valid(); }
    void unprepare();

    int maxSuggestions() const { return maxSuggestions_; }
    void setMaxSuggestions(int n) { maxSuggestions_ = n < 0 ? 0 : n; }

    // An unprepared kit knows every word, so nothing is marked.
    bool check(const QString& word) const;
    QStringList suggest(const QString& word) const;
    // Known from now on, and kept in the user dictionary for later runs.
    void addToUserDictionary(const QString& word);
    QString userDictionaryPath() const { return userPath_; }

    // The words of a text that the kit checks: runs of letters, with
    // apostrophes inside them; anything holding a digit is not a word here.
    struct Span { int start; int length; };
    static QList<Span> words(const QString& text);
    // A word of `text` checked where it stands: before a hyphen and another
    // word, a prefix the dictionary lacks on its own ("pre") is a word too.
    bool check(const QString& text, const Span& span) const;

    // The fields the next check or marking works on; each operation empties it.
    void addFieldToCheck(QWidget* field);
    QList<QWidget*> fieldsToCheck() const;
    // The checking dialog over the listed fields; accepted replacements are
    // written back into them. Returns when the dialog is closed.
    void checkSpelling();
    // Marks the unknown words of each listed text area in red, the rest black.
    void hiliteErrors();

    // How the checking dialog is run: exec() by default; tests drive it.
    using DialogRunner = std::function<void(SpellCheckDialog&)>;
    void setDialogRunner(DialogRunner runner) { runner_ = std::move(runner); }

signals:
    // The dictionary changed (prepared, or a word added): marks are stale.
    void dictionaryChanged();

private:
    QByteArray encode(const QString& word) const;
    QString decode(const std::string& word) const;
    // The dictionary, once its reading is done (null when unprepared).
    Hunspell* speller() const;

    // What reading the dictionary gives.
    struct Loaded {
        std::unique_ptr<Hunspell> speller;
        bool utf8 = true;
        QSet<QString> userWords;
    };
    static Loaded load(const QByteArray& aff, const QByteArray& dic, const QList<QByteArray>& wordLists,
                       const QString& userPath);
    mutable std::future<Loaded> loading_;
    // Filled in from `loading_` by the first call that needs them.
    mutable std::unique_ptr<Hunspell> speller_;
    mutable bool utf8_ = true;
    mutable QSet<QString> userWords_;
    int maxSuggestions_ = 5;
    QString userPath_;
    // Words already looked up: a long text repeats its words, and hunspell
    // costs far more than a lookup here. Emptied whenever the dictionary changes.
    mutable QHash<QString, bool> checked_;
    QList<QPointer<QWidget>> fields_;
    DialogRunner runner_;
};

SpellKit& spellKit();

} // namespace plat
