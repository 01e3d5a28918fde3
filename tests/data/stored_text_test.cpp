// Stored text turns into a QString and back byte for byte, valid UTF-8 or not.
#include "data/StoredText.h"

#include <gtest/gtest.h>

namespace {

TEST(StoredText, EveryStoredValueComesBackAsItWasStored)
{
    const QByteArray cases[] = {
        "", "Ventilation", "Officer's Duties", "\xC3\x9C" "bung",       // valid UTF-8
        "Ausr\xFCstung",                                                 // a Latin-1 byte
        "end \xE2\x82",                                                  // a sequence cut short
        "\xC0\x80 overlong", "\xED\xA0\x80 surrogate", "\xFF\xFE",       // never valid
        "\xF0\x9F\x94\xA5\xFC\xF0\x9F\x94\xA5",                         // a lone byte between two pairs
    };
    for (const QByteArray& stored : cases) {
        const QString text = data::fromStored(stored.constData(), stored.size());
        EXPECT_EQ(data::toStored(text), stored) << stored.toHex().constData();
        if (stored.isValidUtf8()) {
            EXPECT_EQ(text, QString::fromUtf8(stored)) << stored.toHex().constData();
        }
    }
}

TEST(StoredText, ALoneByteReadsAsOneCharacterInItsPlace)
{
    const QByteArray stored("Ausr\xFCstung");
    const QString text = data::fromStored(stored.constData(), stored.size());
    EXPECT_EQ(text.size(), 10);
    EXPECT_TRUE(text.startsWith(QLatin1String("Ausr")));
    EXPECT_TRUE(text.endsWith(QLatin1String("stung")));
}

} // namespace
