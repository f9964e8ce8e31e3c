/*
 * Flushes, damages and blocks a store's file in a temporary folder, and checks which values come
 * back and what is logged.
 */
#include <thread>

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

struct KeyValueStore : testing::Test {
    host::TemporaryFolder folder;
    // Declared after folder, which it needs when it is initialised.
    std::filesystem::path file = folder.path() / "store.json";
    ErrorLog errors;
};

TEST_F(KeyValueStore, KeepsWhatTwoThreadsFlush)
{
    Store store(file);
    const auto writer = [&store](const char* key) {
        for (int n = 1; n <= 100; ++n) {
            // Quarters are exact in binary, so the last value, 100 / 4 = 25, can be compared
            // without a tolerance.
            store.set(key, n / 4.f);
            store.flush();
        }
    };
    // Both threads flush the same file, so an older state written over a newer one could leave a
    // key below 25 or missing.
    std::thread other(writer, "other");
    writer("mine");
    other.join();

    const Store reopened(file);
    EXPECT_EQ(reopened.get("mine", 0), 25);
    EXPECT_EQ(reopened.get("other", 0.f), 25.f);
    EXPECT_TRUE(reopened.get("unknown", true));
}

TEST_F(KeyValueStore, ADamagedFileMeansDefaultsAndOneLogLine)
{
    // Cut short, not text, of the wrong type, and empty. The first still has a readable 1 for a,
    // but the default 7 is expected, so nothing is taken from a broken file.
    for (const char* damaged : {R"({"a": 1, "b")", "\x93\x01", R"({"a": "one"})", ""}) {
        ASSERT_TRUE(replaceFile(file, damaged));
        EXPECT_EQ(Store(file).get("a", 7), 7);
        EXPECT_THAT(std::exchange(errors.lines, {}), testing::ElementsAre(testing::HasSubstr("store.json")));
    }
}

TEST_F(KeyValueStore, AnUnwritableFileIsLoggedOnceAndValuesLiveOn)
{
    // The folder does not exist, so the flushes fail, and the value has to live on in memory.
    Store store(folder.path() / "absent" / "store.json");
    for (int n : {1, 2}) {
        store.set("a", n);
        store.flush();
    }
    EXPECT_EQ(store.get("a", 0), 2);
    EXPECT_THAT(errors.lines, testing::ElementsAre(testing::HasSubstr("store.json")));
}

}  // namespace
}  // namespace engine
