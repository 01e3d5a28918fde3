/*
 * Checks two quoting helpers: literal text gets each single quote doubled, and an identifier is
 * wrapped in double quotes with any inner ones doubled.
 */
#include "data/SqlText.h"

#include <gtest/gtest.h>

namespace {

TEST(SqlText, EscapeSQLDataDoublesQuotes)
{
    EXPECT_EQ(data::EscapeSQLData(QStringLiteral("Officer's Duties")), QStringLiteral("Officer''s Duties"));
    // Each quote is doubled on its own, so two quotes become four.
    EXPECT_EQ(data::EscapeSQLData(QStringLiteral("''")), QStringLiteral("''''"));
    EXPECT_EQ(data::EscapeSQLData(QString()), QString());
}

TEST(SqlText, QuotedIdentifierDoublesQuotes)
{
    EXPECT_EQ(data::quotedIdentifier(QStringLiteral("Clone")), QStringLiteral("\"Clone\""));
    EXPECT_EQ(data::quotedIdentifier(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
}

} // namespace
