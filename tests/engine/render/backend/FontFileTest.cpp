/*
 * Writes a patterned file and an empty one to a temporary directory, then checks that FontFile
 * exposes the same bytes, hands them over on a move and stays empty for unusable paths.
 */
#include "engine/render/backend/FontFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

using engine::FontFile;

TEST(FontFileTest, HoldsTheFilesBytesAndNothingForWhatIsNoFontFile) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "vr-font-file-test";
    std::filesystem::create_directories(dir);
    std::string bytes(70000, '\0');
    // The pattern repeats every 251 bytes, out of step with power-of-two blocks, so a shifted or
    // repeated block would show. It also contains zero bytes, which is why the comparison below
    // passes an explicit length.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // file is opened.
    std::ofstream(dir / "face.ttf", std::ios::binary) << bytes;
    std::ofstream(dir / "empty.ttf", std::ios::binary).close();

    FontFile font((dir / "face.ttf").string());
    ASSERT_EQ(font.size(), bytes.size());
    EXPECT_TRUE(font.mapped());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(font.data()), font.size()), bytes);

    // Moved, the bytes go with it and stay where they were: fonts opened on them keep reading them.
    const unsigned char* where = font.data();
    FontFile kept = std::move(font);
    EXPECT_EQ(kept.data(), where);
    EXPECT_EQ(kept.size(), bytes.size());
    EXPECT_TRUE(font.empty());

    for (const std::string& path :
         {std::string(), (dir / "missing.ttf").string(), (dir / "empty.ttf").string(), dir.string()}) {
        FontFile none(path);
        EXPECT_TRUE(none.empty()) << path;
        EXPECT_FALSE(none.mapped()) << path;
    }
    std::filesystem::remove_all(dir);
}
