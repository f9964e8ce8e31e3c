#include "engine/system/Engine.h"

#include <malloc.h>

namespace engine {

namespace {
Engine* running = nullptr;

constexpr int kHeapKeptForTheNextFrame = 32 << 20;  // Room for several hundred draw calls a frame.
}  // namespace

Engine::Current::Current(Engine* engine)
{
    running = engine;
}

Engine::Current::~Current()
{
    running = nullptr;
}

Engine::Engine(const EngineSettings& settings)
    : folders(settings.folders),
      chance(settings.seed),
      store(settings.folders.writable / "store.json"),
      audio(settings.useAudioDevice)
{
#ifdef __GLIBC__
    // Pictures pass through memory in buffers of megabytes, briefly. Left to itself, the allocator soon keeps such
    // buffers in its heap, where what is freed stays with the program; mapped apart, it goes back to the system.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // The software renderer takes memory from the heap for each draw call of a frame and frees it all when the frame
    // is drawn. By default the allocator gives the top of the heap back to the system whenever 128 KiB of it is
    // free, and the next frame faults it in again page by page: a draw call cost as much as a twentieth of a
    // full-screen picture. Kept, the top of the heap serves the next frame; pictures are mapped apart and still go
    // back.
    mallopt(M_TRIM_THRESHOLD, kHeapKeptForTheNextFrame);
#endif
}

// clang-format off
const Folders& folders() { return running->folders; }
Journal& journal() { return running->journal; }
HostMethods& hostMethods() { return running->hostMethods; }
Chance& chance() { return running->chance; }
Store& store() { return running->store; }
Audio& audio() { return running->audio; }
Renderer& renderer() { return running->renderer; }
Library& library() { return running->library; }
Input& input() { return running->input; }
Stage& stage() { return running->stage; }
// clang-format on

}  // namespace engine
