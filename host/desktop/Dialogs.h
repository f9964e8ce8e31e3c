// The desktop's answers to the game's requests.
//
// A dialog lies over the running scene, takes all touches, and closes on the back key. A child who can't read can
// answer it: it has a picture, a green tick and a red cross.
#pragma once

#include <filesystem>
#include <functional>

namespace host {

/// Offers all host methods. Shared pictures are saved in `album`.
void offerDialogs(const std::filesystem::path& album, std::function<void()> quit);

}  // namespace host
