#pragma once
// Design-time tuning of the walking player: body, speeds, look, head bob, zoom, prompt and the
// step sounds. The values here are those of a new asset; the shipped ones are
// data/player/player.json and data/player/footsteps.json.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/frame/audio_clip_library.h"

struct PlayerSettings {
    struct Body {
        float radius = 0.35f;
        float height = 1.8f;
        float mass = 1;  // the jump's push is sized for this
        float stepOffset = 0.3f;
        float maxSlopeAngle = 50;
        int layer = 3;  // the player's own layer, left out of its interaction ray
        float eyeHeight = 1.6f;

        template <class V>
        void Fields(V& v) {
            v("radius", radius);
            v("height", height);
            v("mass", mass);
            v("stepOffset", stepOffset);
            v("maxSlopeAngle", maxSlopeAngle);
            v("layer", layer);
            v("eyeHeight", eyeHeight);
        }
    };
    struct Movement {
        float speed = 5;
        bool canRun = true;
        float runSpeed = 9;
        float jumpStrength = 2;

        template <class V>
        void Fields(V& v) {
            v("speed", speed);
            v("canRun", canRun);
            v("runSpeed", runSpeed);
            v("jumpStrength", jumpStrength);
        }
    };
    struct Look {
        float sensitivity = 2;  // replaced by the settings' mouse sensitivity every frame
        float yRotationLimit = 88;

        template <class V>
        void Fields(V& v) {
            v("sensitivity", sensitivity);
            v("yRotationLimit", yRotationLimit);
        }
    };
    struct Ground {
        float distance = 0.15f;

        template <class V>
        void Fields(V& v) {
            v("distance", distance);
        }
    };
    struct Sound {
        float velocityThreshold = 0.01f;
        std::vector<std::string> landingSFX;
        std::vector<std::string> jumpSFX;

        template <class V>
        void Fields(V& v) {
            v("velocityThreshold", velocityThreshold);
            v("landingSFX", landingSFX);
            v("jumpSFX", jumpSFX);
        }
    };
    struct Bob {
        bool enable = true;
        float amplitude = 0.015f;
        float frequency = 10;
        float toggleSpeed = 3;

        template <class V>
        void Fields(V& v) {
            v("enable", enable);
            v("amplitude", amplitude);
            v("frequency", frequency);
            v("toggleSpeed", toggleSpeed);
        }
    };
    struct ZoomTuning {
        float defaultFOV = 60;
        float maxZoomFOV = 15;
        float sensitivity = 1;

        template <class V>
        void Fields(V& v) {
            v("defaultFOV", defaultFOV);
            v("maxZoomFOV", maxZoomFOV);
            v("sensitivity", sensitivity);
        }
    };
    struct Interact {
        float bigCross = 1.5f;
        float smallCross = 1;

        template <class V>
        void Fields(V& v) {
            v("bigCross", bigCross);
            v("smallCross", smallCross);
        }
    };

    Body body;
    Movement movement;
    Look look;
    Ground ground;
    Sound sound;
    Bob headBob;
    ZoomTuning zoom;
    Interact interact;

    template <class V>
    void Fields(V& v) {
        v("body", body);
        v("movement", movement);
        v("look", look);
        v("ground", ground);
        v("sound", sound);
        v("headBob", headBob);
        v("zoom", zoom);
        v("interact", interact);
    }

    // <content>/player/player.json, read once.
    static const PlayerSettings& Shipped();
    // A field the file lacks or gives in the wrong type keeps its default; a missing or broken file
    // is logged and gives the defaults throughout.
    static PlayerSettings Load(const std::filesystem::path& file);
};

// The step sounds by surface. A surface's FootstepsObj and the player's audio share one library
// object, so a library stays valid as long as anyone still holds it.
struct FootstepLibraries {
    using Library = std::shared_ptr<const AudioClipLibrary>;

    Library defaultLibrary;       // ground that names no surface
    std::vector<Library> surfaces;  // by surface

    // The library of that surface type, or the default one.
    Library Get(AudioClipLibrary::LibraryType type) const;

    // <content>/player/footsteps.json, read once.
    static const FootstepLibraries& Shipped();
    // {"default": {"type": 0, "clips": [...]}, "surfaces": [{"type": 1, "clips": [...]}, ...]}
    // A missing or broken file is logged and gives one empty default library.
    static FootstepLibraries Load(const std::filesystem::path& file);
};
