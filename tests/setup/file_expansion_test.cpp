/*
 * Checks that copyExpanding expands a compressed file, copies any other regular file as it is, and
 * reports a failure by code without leaving a partial file. Every FileExpansion test starts with a
 * plain kvb.wav, its compressed form and an empty "out" folder, so a listing of "out" shows
 * exactly what a copy left behind. Broken sources are made by cutting or altering the bytes of the
 * compressed file. The last test stands apart from the fixture and ties each code to its number
 * and to the text and caption of its box.
 */
#include "setup/file_expansion.h"
#include "setup/setup_fixture.h"
#include "support/file_size_limit.h"

#include <climits>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Has to stay above the 20000 bytes allowed in AFullDiskLeavesNoPartialFile, or the copies there
// would succeed.
constexpr std::size_t kSampleSize = 70000;

class FileExpansion : public ::testing::Test {
protected:
    // The plain file stays beside its compressed form, so tests can compare an expanded copy with
    // it. Without the compressed file the test stops here.
    void SetUp() override {
        original = folder / "kvb.wav";
        writeFile(original, sampleBytes(kSampleSize));
        packed = compressed(original);
        ASSERT_TRUE(fs::exists(packed));
        fs::create_directory(folder / "out");
    }

    // The copy failed with `code` and left nothing in the destination folder.
    void expectFailedWithNothingLeft(const fs::path& source, CopyCode code) {
        // "out" must be empty before the call, since the check is on the whole folder and so
        // catches a temporary file under another name too. The count has to be 0 even when the
        // source broke off in the middle of its data.
        const CopyResult result = copyExpanding(source, folder / "out" / "kvb.wav");
        EXPECT_EQ(result.failure, code) << source;
        EXPECT_EQ(result.bytesWritten, 0u);
        EXPECT_TRUE(namesIn(folder / "out").empty()) << source;
    }

    TempFolder folder;
    fs::path original;
    fs::path packed;
};

TEST_F(FileExpansion, ExpandsACompressedFileByteForByte) {
    // Makes sure the source really is compressed; a plain file would pass the remaining checks by
    // being copied unchanged.
    ASSERT_EQ(readFile(packed).substr(0, 4), "SZDD");
    const CopyResult result = copyExpanding(packed, folder / "out" / "kvb.wav");
    ASSERT_FALSE(result.failure);
    // The count is of expanded bytes written, not of the smaller number read from the compressed
    // source.
    EXPECT_EQ(result.bytesWritten, kSampleSize);
    EXPECT_EQ(readFile(folder / "out" / "kvb.wav"), readFile(original));
    EXPECT_EQ(namesIn(folder / "out"), std::vector<std::string>{"kvb.wav"});
}

TEST_F(FileExpansion, CopiesAnyOtherFileUnchangedWithItsPermissions) {
    ::chmod(original.c_str(), 0755);
    const CopyResult result = copyExpanding(original, folder / "out" / "kvb");
    ASSERT_FALSE(result.failure);
    EXPECT_EQ(result.bytesWritten, kSampleSize);
    EXPECT_EQ(readFile(folder / "out" / "kvb"), readFile(original));
    // The source has mode 0755, and a copy made with default permissions would lack this bit.
    EXPECT_NE(fs::status(folder / "out" / "kvb").permissions() & fs::perms::owner_exec,
              fs::perms::none);
}

TEST_F(FileExpansion, ANameAsLongAsAFolderAllowsIsWritten) {
    // The name already fills the limit, so a temporary file named by adding anything to the
    // destination name could not be created.
    const std::string longest(NAME_MAX, 'k');
    // Both sources go to the same name, so the second pass also replaces an existing file.
    for (const fs::path& source : {packed, original}) {
        const CopyResult result = copyExpanding(source, folder / "out" / longest);
        EXPECT_FALSE(result.failure) << source;
        EXPECT_TRUE(readFile(folder / "out" / longest) == readFile(original)) << source;
    }
    EXPECT_EQ(namesIn(folder / "out"), std::vector<std::string>{longest});
}

// The compressed header is an eight-byte signature, one byte for the algorithm, one more byte and
// a four-byte length, 14 bytes in all. Each source below breaks a different part of it, or is no
// regular file.
TEST_F(FileExpansion, RefusesBrokenFilesWithTheirCodes) {
    const std::string packedBytes = readFile(packed);
    // The header is whole, but the data ends before the length it promises.
    writeFile(folder / "short_", packedBytes.substr(0, packedBytes.size() / 2));
    // Ten bytes stop just before the length field.
    writeFile(folder / "header_", packedBytes.substr(0, 10));
    std::string otherAlgorithm = packedBytes;
    // Byte 8 follows the signature and names the algorithm, so this file gets a code of its own
    // rather than SourceFormat.
    otherAlgorithm[8] = 'B';
    writeFile(folder / "other_", otherAlgorithm);
    std::string badSignature = packedBytes;
    // The first four bytes still read SZDD, so the file is refused as a damaged compressed one,
    // not copied as a plain one.
    badSignature[5] = 'x';
    writeFile(folder / "signature_", badSignature);
    writeFile(folder / "name_", "SZDD");
    fs::create_directory(folder / "folder_");

    expectFailedWithNothingLeft(folder / "short_", CopyCode::SourceFormat);
    expectFailedWithNothingLeft(folder / "signature_", CopyCode::SourceFormat);
    expectFailedWithNothingLeft(folder / "name_", CopyCode::SourceFormat);
    expectFailedWithNothingLeft(folder / "header_", CopyCode::SourceFormat);
    expectFailedWithNothingLeft(folder / "other_", CopyCode::UnknownAlgorithm);
    expectFailedWithNothingLeft(folder / "missing_", CopyCode::SourceNotValid);
    expectFailedWithNothingLeft(folder / "folder_", CopyCode::SourceNotValid);
    // The source is good and the folder "nowhere" does not exist, so the code must name the
    // destination.
    EXPECT_EQ(copyExpanding(packed, folder / "nowhere" / "kvb.wav").failure,
              CopyCode::DestinationNotValid);
}

// A source is a regular file of its folder: a FIFO is refused at once instead
// of waiting for a writer, a link is refused instead of followed.
TEST_F(FileExpansion, RefusesAFifoOrALinkAsSource) {
    CopyResult result;
    // Opening a FIFO for reading normally blocks until something opens it for writing, so the copy
    // runs inside a check that it returns. Its result is captured by reference and examined
    // afterwards.
    EXPECT_TRUE(returnsWithoutAWriter(folder / "fifo_", [&] {
        result = copyExpanding(folder / "fifo_", folder / "out" / "kvb.wav");
    }));
    EXPECT_EQ(result.failure, CopyCode::SourceNotValid);
    fs::create_symlink(packed, folder / "link_");
    // The link leads to a good compressed file, so only its being a link can cause the refusal.
    expectFailedWithNothingLeft(folder / "link_", CopyCode::SourceNotValid);
    EXPECT_TRUE(namesIn(folder / "out").empty());
}

TEST_F(FileExpansion, AFailedCopyLeavesAnEarlierFileAsItWas) {
    writeFile(folder / "out" / "kvb.wav", "the clips installed last season");
    // 2000 bytes reach well past the 14-byte header, so the copy fails while expanding and not at
    // the first look at the source. The earlier file must therefore not be opened for writing
    // before the new contents are complete.
    writeFile(folder / "short_", readFile(packed).substr(0, 2000));
    EXPECT_EQ(copyExpanding(folder / "short_", folder / "out" / "kvb.wav").failure,
              CopyCode::SourceFormat);
    EXPECT_EQ(readFile(folder / "out" / "kvb.wav"), "the clips installed last season");
    EXPECT_EQ(namesIn(folder / "out"), std::vector<std::string>{"kvb.wav"});
}

TEST_F(FileExpansion, AFullDiskLeavesNoPartialFile) {
    for (const fs::path& source : {original, packed}) {
        CopyResult result;
        {
            // The limit lies below the 70000 bytes of output from either source. The inner block
            // ends it before the checks run.
            FileSizeLimit limit(20000);
            result = copyExpanding(source, folder / "out" / "kvb.wav");
        }
        EXPECT_EQ(result.failure, CopyCode::NoSpace) << source;
        EXPECT_TRUE(namesIn(folder / "out").empty()) << source;
    }
}

TEST(CopyFailureBoxes, SayEachCodeWithItsCaption) {
    struct Case {
        CopyCode code;
        const char* text;
        const char* caption;
    };
    const Case cases[] = {
        {CopyCode::SourceNotValid, "Source File Not Valid", "kvb.wa_"},
        {CopyCode::DestinationNotValid, "Destination File Not Valid", "/home/k/kestrova/kvb.wav"},
        {CopyCode::SourceFormat, "The source file format was not valid.", "kvb.wa_"},
        {CopyCode::NoSpace, "There is insufficient space for the output file.", "Error"},
        {CopyCode::NoMemory, "There is insufficient memory for the required buffers.", "Error"},
        {CopyCode::BadHandle, "The handle identifying the internal data structures is invalid.",
         "Error"},
        {CopyCode::BadValue, "The input parameter is out of the allowable range.", "Error"},
        {CopyCode::UnknownAlgorithm,
         "The source file was compressed with an unrecognized compression algorithm.", "kvb.wa_"},
    };
    // The rows must stay in the order of the codes: the first is -1 and each following row is one
    // less, down to -8 for UnknownAlgorithm.
    int expectedCode = -1;
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.code), expectedCode--);
        const CopyFailureBox box = copyFailureBox(c.code, "kvb.wa_", "/home/k/kestrova/kvb.wav");
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.caption, c.caption);
    }
}

} // namespace
