/*
 * Checks kindOfFileName against a table of paths. Each row pairs a path with the FileKind expected
 * of it, and one parameterized test runs once for each row. Letter case makes no difference, and
 * only the last extension of the last path component counts, so opener.gam.recovery is Other.
 */
#include "data/file_names.h"

#include <gtest/gtest.h>

namespace {

struct KindCase {
    const char* path;
    FileKind kind;
};

class KindOfFileNameTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindOfFileNameTest, TheExtensionTellsTheKind) {
    // The path is streamed so that a failing row names itself.
    EXPECT_EQ(kindOfFileName(GetParam().path), GetParam().kind) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(Paths, KindOfFileNameTest,
                         ::testing::Values(KindCase{"/home/scorer/opener.gam", FileKind::Game},
                                           KindCase{"OPENER.GAM", FileKind::Game},
                                           KindCase{"hawks.tem", FileKind::Team},
                                           KindCase{"season/Hawks.Tem", FileKind::Team},
                                           KindCase{"roster.txt", FileKind::Other},
                                           // A folder's extension is not the file's.
                                           KindCase{"games.gam/opener", FileKind::Other},
                                           KindCase{"opener.gam.recovery", FileKind::Other},
                                           KindCase{"gam", FileKind::Other}));

} // namespace
