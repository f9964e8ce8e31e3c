/*
 * Feeds damaged copies of several kinds of asset to the code that uses them and counts the log
 * lines. Every sample is tried cut short, replaced by one repeated byte, empty and absent, and the
 * damage is part of the file's name, so the logged name tells them apart. Some time and a draw
 * follow each use, so that errors reported late are caught too.
 */
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

struct BrokenFiles : EngineTest {
    BrokenFiles() : EngineTest(true) {}

    void addSkeleton(const std::string& json, const std::string& atlas)
    {
        scene->add(std::make_shared<Skeleton>(SkeletonData::load(json, atlas, 1)));
    }
};

TEST_F(BrokenFiles, EachGivesOneLogLineWithItsNameAndIsSkipped)
{
    struct Kind {
        std::string sample;
        size_t keep;  ///< Bytes of the truncated copy.
        std::function<void(const std::string&)> use;
    };
    const std::vector<Kind> kinds{
        {"home.png", 900, [this](auto& file) { scene->add(sprite(file)); }},
        {"tap.mp3", 100, [](auto& file) { audio().play(file); }},
        {"MusicBox.mp3", 100, [](auto& file) { audio().loopMusic(file); }},
        {"ariblk.ttf", 900,
         [this](auto& file) {
             scene->add(label("A", {file, 20}));
         }},
        {"steam.plist", 600, [this](auto& file) { scene->add(particles(file)); }},
        {"Mosquito.json", 900, [this](auto& file) { addSkeleton(file, "Mosquito.atlas"); }},
        {"Mosquito.atlas", 120, [this](auto& file) { addSkeleton("Mosquito.json", file); }},
    };
    // A skeleton needs its other files whole while one is tested. Mosquito.json is borrowed by its
    // own row in the loop, so that row has to stay before the one for Mosquito.atlas.
    borrow("Mosquito.atlas");
    borrow("Mosquito.png");

    for (const Kind& kind : kinds) {
        write("truncated " + kind.sample, borrow(kind.sample).substr(0, kind.keep));
        write("garbage " + kind.sample, std::string(999, '\x93'));
        write("empty " + kind.sample, "");
        for (const char* damage : {"truncated ", "garbage ", "empty ", "absent "}) {
            const std::string file = damage + kind.sample;
            // Used twice for one line: the second use must not log the failure again.
            kind.use(file);
            kind.use(file);
            wait(0.1);
            stage().draw();
            // Emptied for each file, so that a line is not counted again for the next one.
            EXPECT_THAT(std::exchange(errors.lines, {}), testing::ElementsAre(testing::HasSubstr(file)));
        }
    }
}

}  // namespace
}  // namespace engine
