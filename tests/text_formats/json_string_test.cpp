// JSON strings that any JSON reader reads back to the very bytes written.
#include "json_string.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <gtest/gtest.h>

namespace biteclock {
namespace {

// Wraps the text in brackets, since QJsonDocument reads only an array or object at top level, then
// takes the array's first element.
std::string readBack(const std::string& json) {
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString("[" + json + "]"), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.array().at(0).toString().toStdString();
}

TEST(JsonString, EveryControlCharacterQuoteAndBackslashReadsBackUnchanged) {
    std::string text;
    // Every control byte from 0 to 0x1F, including NUL, each followed by 'x', so an escape that
    // swallowed the next character would show.
    for (int c = 0; c < 0x20; ++c) {
        text += static_cast<char>(c);
        text += 'x';
    }
    text += "\"quoted\" back\\slash / \u00B0 \u6F01 \x7F";
    std::string json;
    appendJsonString(json, text);
    EXPECT_EQ(readBack(json), text);
    // The cast keeps the bytes of multibyte UTF-8 characters from reading as negative where char
    // is signed.
    for (const char c : json) {
        EXPECT_GE(static_cast<unsigned char>(c), 0x20U) << "no raw control character in " << json;
    }
}

TEST(JsonString, CommonEscapesUseTheirShortFormsAndAppendToWhatIsThere) {
    std::string json = "x:";
    appendJsonString(json, "a\"b\\c\nd\re\tf\x01");
    EXPECT_EQ(json, "x:\"a\\\"b\\\\c\\nd\\re\\tf\\u0001\"");
    std::string empty;
    appendJsonString(empty, "");
    EXPECT_EQ(empty, "\"\"");
}

} // namespace
} // namespace biteclock
