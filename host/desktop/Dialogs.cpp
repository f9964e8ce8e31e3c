/*
 * Offers answers to the game's named requests, most of them dialogs built by chained calls on a
 * temporary `Dialog`. The constructor puts the overlay on the stage at once; the chained calls
 * then fill the board inside it, and the stage keeps the overlay when the temporary is gone.
 * Answers run later, from button taps, so what they need is captured by value. Sharing takes the
 * longest path: the picture file is loaded, the question asked, and a yes copies the file into the
 * album and opens a second dialog with the outcome.
 */
#include "host/desktop/Dialogs.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"
#include "engine/system/HostMethods.h"
#include "engine/system/Log.h"
#include "engine/widget/Button.h"
#include "host/desktop/Album.h"

namespace host {

using namespace engine;

namespace {

constexpr const char* kFont = "PoetsenOne-Regular.ttf";
constexpr Colour kHeadingColour{214, 64, 132}, kTextColour{104, 74, 106};
constexpr float kButtonsY = 290;

constexpr const char* kCredits =
    "Drawn, composed and programmed by the Two Little Stars developers.\n"
    "Fonts: Quicksand, Andika, League Spartan.\n"
    "Instruments: TimGM6mb. Voice: CMU Arctic SLT.";

class Dialog {
public:
    /// Opens it, in place of any other.
    Dialog()
    {
        const Ref<Layer> overlay = layer();
        overlay->listenForKeys([](Key key) {
            if (key == Key::Back)
                close();
        });
        overlay->add(sprite("Fade_black.png"), {.at = windowCentre(), .opacity = 150});
        board = overlay->add(layer(), {.scale = 0.7});
        board->run(easeBackOut(scaleTo(0.25, 1)));
        board->add(sprite("host_board.png"), {.at = windowCentre()});
        stage().setOverlay(overlay);
    }

    Dialog& heading(const std::string& words) { return write(words, 725, {kFont, 38, kHeadingColour}, 70); }

    Dialog& note(const std::string& words, float y, float height)
    {
        return write(words, y, {kFont, 22, kTextColour}, height);
    }

    Dialog& picture(Ref<Sprite> picture, float y, float height)
    {
        // The divisor is at least 1, so a picture without height can't cause a division by zero. A
        // picture 600 high that is to be 300 high gets scale 0.5, and its width shrinks with it.
        const float scale = height / std::max(picture->height(), 1.f);
        board->add(std::move(picture), {.at = {windowCentre().x, y}, .scale = scale});
        return *this;
    }

    void ask(std::function<void()> onYes)
    {
        addButton("host_no.png", -120, [] {});
        addButton("host_yes.png", 120, std::move(onYes));
    }

    void closeBy(const char* picture)
    {
        addButton(picture, 0, [] {});
    }

private:
    static void close() { stage().setOverlay(nullptr); }

    Dialog& write(const std::string& words, float y, TextStyle style, float height)
    {
        style.box = {500, height};
        board->add(label(words, std::move(style)), {.at = {windowCentre().x, y}});
        return *this;
    }

    void addButton(const char* picture, float fromCentre, std::function<void()> answer)
    {
        // Closing comes before answering because an answer may open a dialog of its own, as saving
        // does: the other way round, `close` would take the new one away.
        const auto onTap = [answer = std::move(answer)](Button&) {
            audio().play("tap.mp3");
            close();
            answer();
        };
        board->add(button(picture, onTap), {.at = {windowCentre().x + fromCentre, kButtonsY}});
    }

    // Belongs to the overlay, not to this object, so it is good only while that overlay exists.
    Layer* board;
};

void askWith(const char* question, Ref<Sprite> picture, std::function<void()> onYes)
{
    Dialog().heading(question).picture(std::move(picture), 530, 300).ask(std::move(onYes));
}

void showCredits()
{
    Dialog()
        .heading("Two Little Stars")
        .picture(sprite("host_credits.png"), 590, 210)
        .note(kCredits, 425, 120)
        .closeBy("host_yes.png");
}

std::filesystem::path sharedPicture()
{
    return folders().writable / "Image_Save.png";
}

void sayNotSaved(const std::filesystem::path& album)
{
    Dialog()
        .heading("Not saved")
        .note("Sorry, the picture could not be saved in\n" + album.string(), 540, 280)
        .closeBy("host_no.png");
}

void saveSharedPicture(const Ref<Texture>& picture, const std::filesystem::path& album)
{
    // An empty result means that no copy was made, and the user is told so. Otherwise it holds the
    // path of the new file, whose name goes into the note.
    const auto copy = saveDatedCopy(sharedPicture(), album, std::time(nullptr));
    if (!copy)
        return sayNotSaved(album);
    Dialog()
        .heading("Saved!")
        .picture(std::make_shared<Sprite>(picture), 580, 220)
        .note(copy->filename().string() + "\nin " + album.string(), 412, 100)
        .closeBy("host_yes.png");
}

void offerToSave(const std::filesystem::path& album)
try {
    // Loading comes first, so a picture that can't be read leads to the apology and not to a
    // question. Both dialogs then show this one texture, which the answer keeps alive through its
    // copy of the pointer.
    const auto picture = std::make_shared<Texture>(Image::load(sharedPicture()));
    askWith("Keep this picture?", std::make_shared<Sprite>(picture), [=] { saveSharedPicture(picture, album); });
} catch (const std::runtime_error& error) {
    logError("Can't read %s: %s", sharedPicture().c_str(), error.what());
    sayNotSaved(album);
}

}  // namespace

void offerDialogs(const std::filesystem::path& album, std::function<void()> quit)
{
    HostMethods& methods = hostMethods();
    // A yes sends the game a back key, after the dialog and its own listener for that key have
    // left the stage.
    methods.offer("OpenKeyBackDialog",
                  [] { askWith("Go to the map?", sprite("host_map.png"), [] { input().releaseKey(Key::Back); }); });
    methods.offer("showExitDialog", [quit] { askWith("Time to say goodbye?", sprite("host_quit.png"), quit); });
    methods.offer("ShowShareDailog", [album] { offerToSave(album); });
    methods.offer("moreApps", showCredits);
    methods.offer("showFullAd", [] {});
}

}  // namespace host
