/*
 * Checks that unusable JSON input ends in a DataError whose message starts with the source name
 * and the place of the trouble. Parse takes text plus a name to report and gives line and column,
 * while Load takes a path and names the file. ErrorOf turns each outcome into a string, so a wrong
 * exception or an accepted text shows up as a plain mismatch.
 */
#include "engine/platform/JsonFile.h"

#include "engine/platform/DataError.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

namespace {

using engine::DataError;
using engine::JsonFile;

/// The message of the DataError `parse` throws, or a note that it threw something else or nothing.
std::string ErrorOf(const std::function<void()>& parse) {
    try {
        parse();
    } catch (const DataError& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("not a DataError: ") + e.what();
    }
    return "accepted";
}

TEST(JsonFile, EveryUnreadableTextIsOneDataErrorWithItsPlace) {
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    };
    // Columns count from 1. In "  2,,]}" the second comma is column 5, a number is placed at its
    // first character, and text that stops too early is placed one past its end, so 8 characters
    // give column 9.
    const Case cases[] = {
        {"syntax", "{\"a\": [1,\n  2,,]}", "f.json: line 2, column 5: syntax error"},
        {"number too large", "{\"a\": 1e400}", "f.json: line 1, column 7: number overflow parsing '1e400'"},
        {"number too small", "[0,\n-1e309]", "f.json: line 2, column 1: number overflow parsing '-1e309'"},
        {"unterminated", "{\"a\": \"b", "f.json: line 1, column 9: syntax error"},
        {"too deep", std::string(100000, '[') + std::string(100000, ']'),
         "f.json: line 1, column 513: nested deeper than 512 levels"},
        {"empty", "", "f.json: line 1, column 1: syntax error"},
    };
    for (const Case& c : cases) {
        std::string error = ErrorOf([&] { JsonFile::Parse(c.text, "f.json"); });
        // Searching backwards from position 0 makes this a prefix test, so the parser's own
        // wording may follow the expected part.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << c.what << ": " << error;
    }
    // Deep enough for any data file, and brackets inside strings are text.
    std::string deep = std::string(JsonFile::kMaxDepth, '[') + std::string(JsonFile::kMaxDepth, ']');
    EXPECT_NO_THROW(JsonFile::Parse(deep, "f.json"));
    EXPECT_EQ(JsonFile::Parse(R"({"a": "[[[{\"", "b": 1e308})", "f.json")["b"].get<double>(), 1e308);
}

TEST(JsonFile, AFileThatCannotBeReadIsNamed) {
    prefs_test::TempFolder folder;
    EXPECT_EQ(ErrorOf([&] { JsonFile::Load(folder / "missing.json"); }),
              (folder / "missing.json").string() + ": file: cannot be read");
    EXPECT_EQ(ErrorOf([&] { JsonFile::Load(folder.path()); }),
              folder.path().string() + ": file: is a folder");
    // This device never reaches an end of file, so the size limit has to hold without one.
    EXPECT_EQ(ErrorOf([] { JsonFile::Load("/dev/zero"); }), "/dev/zero: file: is larger than 16 MiB");
}

} // namespace
