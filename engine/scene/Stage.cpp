/*
 * Runs a stack of scenes, with a fade between two of them and an overlay on top. Changes of scene
 * are only noted as a request, and `settle` carries them out at the start and end of a step, when
 * no scene is being advanced. While a fade lasts, both scenes take time but just one is drawn, and
 * assets are trimmed again once the old scene is let go.
 */
#include "engine/scene/Stage.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/system/Library.h"
#include "engine/system/Log.h"

namespace engine {

namespace {
// A frame that took 0.3 seconds counts as 0.05, so actions don't leap after a stall.
constexpr double kLongestStep = 1.0 / 20;
}

void Stage::replace(Ref<Scene> scene, double fadeSeconds)
{
    // There is room for one request: a second one before the next `settle` takes its place.
    request = [this, scene, fadeSeconds] {
        // Asked before the old fade is dropped, since the scene on show may be the one that was
        // fading out.
        const Ref<Scene> outgoing = shownScene();
        fade.reset();
        if (outgoing && fadeSeconds > 0)
            fade = Fade{outgoing, fadeSeconds};
        scenes = {scene};
    };
}

void Stage::push(Ref<Scene> scene)
{
    request = [this, scene] {
        fade.reset();
        scenes.push_back(scene);
    };
}

void Stage::pop()
{
    request = [this] {
        fade.reset();
        // The last scene stays, so there is still one to run.
        if (scenes.size() > 1)
            scenes.pop_back();
    };
}

void Stage::settle()
{
    if (!request)
        return;
    input().cancelAllTouches();
    // The request is cleared before it runs.
    std::exchange(request, nullptr)();
    logDebug("Running %s", runningScene()->name().c_str());
    freeUnusedAssets();
}

void Stage::freeUnusedAssets()
{
    library().trim();
    audio().trim();
}

void Stage::setPaused(bool pause)
{
    paused = pause;
    if (paused)
        input().cancelAllTouches();
}

void Stage::setOverlay(Ref<Node> node)
{
    input().cancelAllTouches();
    overlay = std::move(node);
}

Node* Stage::inputRoot() const
{
    if (paused)
        return nullptr;
    if (overlay)
        return overlay.get();
    return fade ? nullptr : runningScene();
}

void Stage::step(double seconds)
{
    if (paused)
        return;
    seconds = std::min(seconds, kLongestStep);
    settle();
    if (fade)
        advanceFade(seconds);
    if (Scene* scene = runningScene())
        scene->advanceTree(seconds);
    // Holds the overlay while it runs, as its own action may replace it.
    if (const Ref<Node> held = overlay)
        held->advanceTree(seconds);
    // The list is emptied first, so a chore added by a chore waits for the next step.
    for (const auto& chore : std::exchange(chores, {}))
        chore();
    settle();
}

void Stage::advanceFade(double seconds)
{
    fade->outgoing->advanceTree(seconds);
    fade->elapsed += seconds;
    // Ends on the frame nearest to the duration, so a sum that falls just short through rounding
    // doesn't cost one more.
    if (fade->elapsed + seconds / 2 >= fade->duration) {
        fade.reset();
        freeUnusedAssets();
    }
}

Ref<Scene> Stage::shownScene() const
{
    if (fade && fade->elapsed < fade->duration / 2)
        return fade->outgoing;
    return scenes.empty() ? nullptr : scenes.back();
}

void Stage::drawScenes(Renderer& renderer)
{
    if (const Ref<Scene> scene = shownScene())
        scene->visit(renderer);
    if (fade) {
        // Rises from 0 to 1 at half time and falls back. In a fade of 2 seconds it is 0.5 after
        // 0.5 seconds and full after 1, just when `shownScene` changes over.
        const auto whiteness = static_cast<float>(1 - std::abs(2 * fade->elapsed / fade->duration - 1));
        renderer.fill(Rect::of(design), {.opacity = whiteness});
    }
    if (overlay)
        overlay->visit(renderer);
    if (marks)
        marks->visit(renderer);
}

// When pictures have been named since the last frame, those about to be shown are decoded together.
void Stage::decodeShownPictures()
{
    // Also stores the new count, so an unchanged one ends here next time.
    if (Texture::awaitingCount() == std::exchange(picturesNamed, Texture::awaitingCount()))
        return;
    std::vector<std::shared_ptr<Texture>> pictures;
    if (const Ref<Scene> scene = shownScene())
        scene->listShownPictures(pictures);
    if (overlay)
        overlay->listShownPictures(pictures);
    if (marks)
        marks->listShownPictures(pictures);
    Texture::decodeTogether(pictures, [&] {
        if (!std::exchange(warmedUp, true))
            renderer().warmUp();
    });
}

void Stage::draw()
{
    decodeShownPictures();
    renderer().drawOnWindow(frame, design, [this] { drawScenes(renderer()); });
}

Image Stage::capture()
{
    decodeShownPictures();
    Image image;
    renderer().drawOnWindow(frame, design, [&] {
        drawScenes(renderer());
        renderer().command([&] { image = renderer().readPixels(0, 0, frame.width, frame.height); });
    });
    return image;
}

}  // namespace engine
