// The plain-text list box: the order its Sort gives (the same for every list
// box), and a sort that keeps the chosen row without running Change.
#include "platform/ControlTable.h"
#include "platform/TextList.h"
#include "platform/Window.h"
#include "support/TestEnv.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>
#include <gtest/gtest.h>

namespace {

// The C locale's collation compares code points; lists compare the texts'
// letters there without letter case and accents.
QString withoutCaseAndAccents(const QString& text)
{
    QString bare;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            bare += c;
    return bare.toCaseFolded();
}

// The order of a stable sort on each text's collation key.
std::vector<int> keyOrder(const QStringList& texts)
{
    const QCollator collator;
    const bool c = collator.locale().language() == QLocale::C;
    std::vector<QCollatorSortKey> keys;
    for (const QString& t : texts)
        keys.push_back(collator.sortKey(c ? withoutCaseAndAccents(t) : t));
    std::vector<int> order(static_cast<size_t>(texts.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    return order;
}

QStringList awkwardTexts()
{
    const QChar nul(0);
    QStringList texts = {
        QString(), QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("ab"),
        QStringLiteral("Ab"), QStringLiteral("a b"), QStringLiteral("a-b"), QStringLiteral("ä"),
        QStringLiteral("Äpfel"), QStringLiteral("apple"), QStringLiteral("zebra"), QStringLiteral("Zebra"),
        QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("aa"), QStringLiteral("å"),
        QStringLiteral("O'Brien"), QStringLiteral("%_"), QStringLiteral("a"),
        QStringLiteral("x") + nul + QStringLiteral("z"), QStringLiteral("x"), QStringLiteral("x") + nul,
        QString(QChar(0xDC41)) + QStringLiteral("z"), QStringLiteral("?z"),
        QStringLiteral("\U0001F600"), QStringLiteral("\U0001F601"), QString(QChar(0xFFFD)), QString(QChar(0xE000)),
        QString(QChar(0xD83D)), QString(QChar(0xD83D)) + QStringLiteral("a"),
    };
    quint32 seed = 17;
    const QString alphabet = QStringLiteral("aAbB -'éE9") + QChar(0xDC80) + QStringLiteral("\U0001F600");
    for (int i = 0; i < 300; ++i) {
        QString t = QStringLiteral("Term ");
        for (int n = 0; n < 4; ++n) {
            seed = seed * 1103515245u + 12345u;
            t += alphabet.at((seed >> 16) % alphabet.size());
        }
        texts << t;
    }
    return texts;
}

// Thousands of made-up terms, a good part of them given twice, enough for a
// list to be sorted in parts and merged.
QStringList manyTexts()
{
    QStringList texts;
    quint32 seed = 29;
    const QString alphabet = QStringLiteral("aAbBcåÄéo ' -9");
    for (int i = 0; i < 9000; ++i) {
        seed = seed * 1103515245u + 12345u;
        if (i > 0 && (seed >> 16) % 4 == 0) {
            texts << texts.at(int((seed >> 8) % quint32(i)));
            continue;
        }
        QString t = QStringLiteral("Term ");
        for (int n = 0; n < 3 + int((seed >> 20) % 5); ++n) {
            seed = seed * 1103515245u + 12345u;
            t += alphabet.at((seed >> 16) % alphabet.size());
        }
        texts << t;
    }
    return texts;
}

class ListSortOrder : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QString::fromLatin1(GetParam()))); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_P(ListSortOrder, IsTheOrderOfTheCollationKeys)
{
    const QStringList texts = awkwardTexts();
    EXPECT_EQ(plat::listSortOrder(texts), keyOrder(texts));
    // Texts that all share their start: up to a NUL, and up to a pair split by it.
    const QStringList nul = {QStringLiteral("ab") + QChar(0) + QStringLiteral("y"),
                             QStringLiteral("ab") + QChar(0) + QStringLiteral("x")};
    EXPECT_EQ(plat::listSortOrder(nul), keyOrder(nul));
    QStringList pair;
    for (const QString& end : {QStringLiteral("\U0001F600a"), QStringLiteral("\U0001F601"),
                               QStringLiteral("\U0001F600"), QString(QChar(0xD83D)) + QStringLiteral("z"),
                               QString(QChar(0xD83D))})
        pair << QStringLiteral("Term ") + end;
    EXPECT_EQ(plat::listSortOrder(pair), keyOrder(pair));
    EXPECT_TRUE(plat::listSortOrder({}).empty());
}

TEST_P(ListSortOrder, IsTheOrderOfTheCollationKeysOnLongLists)
{
    const QStringList texts = manyTexts();
    const std::vector<int> order = keyOrder(texts);
    EXPECT_EQ(plat::listSortOrder(texts), order);
    // Already in order, and in order but for a tail of rows added later.
    QStringList sorted;
    for (const int i : order)
        sorted << texts.at(i);
    EXPECT_EQ(plat::listSortOrder(sorted), keyOrder(sorted));
    sorted << texts.mid(0, 700);
    EXPECT_EQ(plat::listSortOrder(sorted), keyOrder(sorted));
}

// A hint is taken only when it is the order itself, ties included.
TEST_P(ListSortOrder, TakesAHintOnlyWhenItIsTheOrder)
{
    const QStringList texts = manyTexts();
    const std::vector<int> order = keyOrder(texts);
    EXPECT_EQ(plat::listSortOrder(texts, order), order);

    size_t tie = 0;
    while (texts.at(order[tie]) != texts.at(order[tie + 1]))
        ++tie;
    std::vector<std::vector<int>> wrong(5, order);
    std::swap(wrong[0][tie], wrong[0][tie + 1]);    // equal texts the other way round
    std::swap(wrong[1][10], wrong[1][5000]);        // rows out of place
    wrong[2][3] = wrong[2][4];                      // a row twice, another missing
    wrong[3][0] = int(texts.size());                // a row outside the list
    wrong[4].pop_back();                            // too short
    for (const std::vector<int>& hint : wrong)
        EXPECT_EQ(plat::listSortOrder(texts, hint), order);

    // The rows changed since the hint was taken.
    QStringList changed = texts;
    changed[order[100]] = QStringLiteral("zzz");
    changed[order[8000]] = QStringLiteral("Aardvark");
    EXPECT_EQ(plat::listSortOrder(changed, order), keyOrder(changed));
}

INSTANTIATE_TEST_SUITE_P(Locales, ListSortOrder, ::testing::Values("C", "en_US", "da_DK", "sv_SE"),
                         testenv::CaseName());

// Lists read without regard to letter case, an accented letter beside its
// base letter, in the C locale as in English. Each pair sorts first before
// second, whichever comes first in the list.
class CaseBlindOrder : public ListSortOrder {};

TEST_P(CaseBlindOrder, PutsEachPairInItsOrder)
{
    const struct {
        const char* first;
        const char* second;
    } pairs[] = {
        {"Backdraft", "BLEVE"},       {"Ménière's", "Mushrooming"}, {"apple", "Banana"},
        {"Éclair", "Fire"},           {"Zone", "zoo"},              {"naïve", "Navy"},
        {"Çelik", "Cinder"},          {"Über", "Ventilation"},      {"ångström", "Azimuth"},
        {"ladder", "LADDER TRUCK"},   {"ÉTAGE", "etc"},
        {"a b", "ab"},                {"HOSE", "hose bed"},
    };
    for (const auto& p : pairs) {
        const QString first = QString::fromUtf8(p.first), second = QString::fromUtf8(p.second);
        SCOPED_TRACE(first.toStdString() + " / " + second.toStdString());
        EXPECT_EQ(plat::listSortOrder({first, second}), (std::vector<int>{0, 1}));
        EXPECT_EQ(plat::listSortOrder({second, first}), (std::vector<int>{1, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, CaseBlindOrder, ::testing::Values("C", "en_US"), testenv::CaseName());

class frmTextList : public plat::Window {
public:
    static constexpr const char* kClassName = "frmTextList";
    frmTextList() : plat::Window(QString::fromLatin1(kClassName), 300, 300)
    {
        static const plat::ControlSpec controls[] = {
            {plat::Kind::TextList, "List1", "", 0, 0, 300, 300, 0, "", true, true, ""},
        };
        plat::createControls(*this, controls);
    }
};

class TextListTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        plat::closeAllWindows();
        testenv::processEvents();
    }
};

TEST_F(TextListTest, SortKeepsTheChosenRowAndRunsNoChange)
{
    auto& list = plat::instance<frmTextList>().ctl<plat::TextList>(QStringLiteral("List1"));
    int changes = 0;
    list.Change = [&changes] { ++changes; };
    list.AddRows({QStringLiteral("pear"), QStringLiteral("apple")});
    list.AddRow(QStringLiteral("fig"));
    list.setListIndex(2);
    ASSERT_EQ(changes, 1);
    list.setSortedColumn(0);
    list.Sort();
    EXPECT_EQ(list.List(0), QStringLiteral("apple"));
    EXPECT_EQ(list.List(2), QStringLiteral("pear"));
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.Text(), QStringLiteral("fig"));
    EXPECT_EQ(changes, 1);

    list.setList(1, QStringLiteral("date"));
    list.RemoveRow(0);
    list.RemoveRow(7);
    EXPECT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.Text(), QStringLiteral("date"));
    list.setListIndex(-1);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.Text(), QString());
    EXPECT_EQ(list.List(5), QString());
}

// A long list keeps its order for the next window of its name; the rows
// that window is given are sorted as they then stand.
TEST_F(TextListTest, AListOpenedAgainSortsItsRowsAsTheyNowStand)
{
    const auto shownSorted = [](const QStringList& rows) {
        auto& list = plat::instance<frmTextList>().ctl<plat::TextList>(QStringLiteral("List1"));
        list.AddRows(rows);
        list.setSortedColumn(0);
        list.Sort();
        QStringList shown;
        for (int i = 0; i < list.ListCount(); ++i)
            shown << list.List(i);
        plat::closeAllWindows();
        testenv::processEvents();
        return shown;
    };
    const auto inOrder = [](const QStringList& rows) {
        QStringList sorted;
        for (const int i : keyOrder(rows))
            sorted << rows.at(i);
        return sorted;
    };
    QStringList texts = manyTexts();
    EXPECT_EQ(shownSorted(texts), inOrder(texts));
    EXPECT_EQ(shownSorted(texts), inOrder(texts));
    texts.swapItemsAt(0, texts.size() - 1);
    texts[4000] = QStringLiteral("Aardvark");
    EXPECT_EQ(shownSorted(texts), inOrder(texts));
    texts.removeLast();
    EXPECT_EQ(shownSorted(texts), inOrder(texts));
}

} // namespace
