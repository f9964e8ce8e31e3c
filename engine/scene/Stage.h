// Runs and draws the scenes. A change of scene takes effect between frames, and the latest request wins.
#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace engine {

/// The root of one screen's tree.
class Scene : public Node {
public:
    explicit Scene(std::string name) : title(std::move(name)) {}

    const std::string& name() const { return title; }

private:
    std::string title;
};

class Stage {
public:
    // For the game.

    /// Discards the running scene and any that wait beneath it. A white fade spends half its time on each scene; both
    /// keep running, and neither gets input meanwhile.
    void replace(Ref<Scene> scene, double fadeSeconds = 0);

    /// The running scene stands still beneath the new one until that is popped.
    void push(Ref<Scene> scene);
    void pop();

    /// Stretches this size over the whole frame.
    void setDesignSize(Vec2 size) { design = size; }
    Vec2 designSize() const { return design; }
    Vec2 frameSize() const { return {frame.width, frame.height}; }

    void setFrameInterval(double seconds) { interval = seconds; }
    double frameInterval() const { return interval; }

    /// Pausing stops the clock and cancels all touches.
    void setPaused(bool pause);
    bool isPaused() const { return paused; }

    /// Runs the function when the frame's actions and updates are over.
    void afterFrame(std::function<void()> function) { chores.push_back(std::move(function)); }

    // For the host.

    /// The box of the window's pixels that the game fills.
    void setFrame(const Rect& pixels) { frame = pixels; }

    /// A tree that lies over the scenes and takes all input while it is there; null takes it away.
    void setOverlay(Ref<Node> node);

    /// A tree drawn over everything, which takes no input and stands still: the host's marks. Null takes it away.
    void setMarks(Ref<Node> node) { marks = std::move(node); }

    /// One frame of play. After a stall the step is bounded: the game slows down and skips nothing.
    void step(double seconds);
    void draw();

    /// Draws the frame and reads it back.
    Image capture();

    /// Carries out a requested change of scene. Only between frames.
    void settle();

    /// In a fade, the incoming one. Null before the first.
    Scene* runningScene() const { return scenes.empty() ? nullptr : scenes.back().get(); }
    size_t sceneCount() const { return scenes.size(); }
    bool isFading() const { return fade.has_value(); }

    /// The tree that gets touches and keys now, if any.
    Node* inputRoot() const;

private:
    struct Fade {
        Ref<Scene> outgoing;
        double duration;
        double elapsed = 0;
    };

    Ref<Scene> shownScene() const;
    void advanceFade(double seconds);
    void drawScenes(Renderer& renderer);
    void decodeShownPictures();
    static void freeUnusedAssets();

    std::vector<Ref<Scene>> scenes;
    std::optional<Fade> fade;
    std::function<void()> request;
    Ref<Node> overlay;
    Ref<Node> marks;
    std::vector<std::function<void()>> chores;

    unsigned long picturesNamed = 0;  ///< The pictures' count when those shown were last decoded.
    bool warmedUp = false;            ///< Whether the renderer has been warmed up for the first frame.

    Rect frame;
    Vec2 design;
    double interval = 1.0 / 60;
    bool paused = false;
};

Stage& stage();

/// In design units.
inline Vec2 windowSize()
{
    return stage().designSize();
}

inline Vec2 windowCentre()
{
    return windowSize() / 2;
}

}  // namespace engine
