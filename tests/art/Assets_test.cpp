// Every file that the art makes, through the engine that will use it.
#include <SDL_mixer.h>

#include <span>

#include "engine/render/Font.h"
#include "engine/scene/ParticleRecipe.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

struct Assets : testing::Test {
    static std::vector<std::filesystem::path> withEnding(std::string_view ending)
    {
        std::vector<std::filesystem::path> names;
        for (const auto& entry : std::filesystem::directory_iterator(folders().assets))
            if (entry.path().extension() == ending)
                names.push_back(entry.path().filename());
        // An empty list must fail here, since the loops over it would pass without checking a
        // file.
        EXPECT_FALSE(names.empty()) << ending;
        return names;
    }

    host::HeadlessEngine headless{{.decodeSound = true}};
    ErrorLog errors;
};

TEST_F(Assets, AllLoadWithoutALogLine)
{
    for (const auto& file : withEnding(".png"))
        Texture(file).stored();
    for (const auto& file : withEnding(".plist"))
        ParticleRecipe::named(file);
    for (const auto& file : withEnding(".ttf"))
        Font::named(file, 20);
    // Pairs each skeleton with the atlas of the same stem: Main_Screen_Title.json goes with
    // Main_Screen_Title.atlas.
    for (const auto& file : withEnding(".json"))
        SkeletonData::load(file, file.stem() += ".atlas", 1);
    EXPECT_THAT(errors.lines, testing::IsEmpty());
}

TEST_F(Assets, NoSoundIsSilentOrClipped)
{
    for (const auto& file : withEnding(".mp3")) {
        const Handle<Mix_Chunk, Mix_FreeChunk> sound(Mix_LoadWAV((folders().assets / file).c_str()));
        // Stops the test before a null chunk is read below; the handle frees a loaded one at the
        // end of its round.
        ASSERT_TRUE(sound) << file;
        // Reads the decoded bytes as signed 16-bit samples. alen counts bytes, hence the division
        // by the sample size in the loop.
        const auto* samples = reinterpret_cast<const int16_t*>(sound->abuf);
        int peak = 0;
        for (size_t i = 0; i < sound->alen / sizeof *samples; ++i)
            peak = std::max(peak, std::abs(samples[i]));
        // The loudest sample must lie between 1639 and 32112 of 32768.
        EXPECT_THAT(peak / 32768.0, testing::AllOf(testing::Gt(0.05), testing::Lt(0.98))) << file;
    }
}

}  // namespace
}  // namespace engine
