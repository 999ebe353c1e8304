// SDL loads the X11 and OpenGL libraries when a window opens and unloads them when it closes.
// Holding them for the whole run lets LeakSanitizer name what those libraries keep until exit
// (lsan.supp leaves them out); an unloaded library's blocks would show as unknown and fail.

#include <SDL.h>
#include <gtest/gtest.h>

namespace {
class KeepVideoLoaded : public ::testing::Environment {
public:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
    }
};
const ::testing::Environment* const kKeep = ::testing::AddGlobalTestEnvironment(new KeepVideoLoaded);
}  // namespace
