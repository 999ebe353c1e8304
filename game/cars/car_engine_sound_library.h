/*
 * Holds plain records that a visitor fills or reads through Fields, which hands it each key
 * together with a reference to the member. The outer record visits the list of sets and the horn
 * names, and Find picks one set by its id.
 */
#pragma once
// Engine sound sets and horn clips of the car models. Clips go by name until the audio layer
// loads them.

#include <string>
#include <vector>

struct CarEngineSoundLibrary {
    std::string id;
    int audioType = 0;  // the vehicle controller's audio mode
    std::string EngineStart;
    std::string EngineIdle;
    std::string EngineLowOn;
    std::string EngineMidOn;
    std::string EngineHighOn;
    std::string EngineLowOff;
    std::string EngineMidOff;
    std::string EngineHighOff;
    bool autoCreateOffSounds = false;
    std::string folder;

    // The key strings are the data's format: a member can be renamed freely, but a changed key no
    // longer matches existing data.
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("audioType", audioType);
        v("EngineStart", EngineStart);
        v("EngineIdle", EngineIdle);
        v("EngineLowOn", EngineLowOn);
        v("EngineMidOn", EngineMidOn);
        v("EngineHighOn", EngineHighOn);
        v("EngineLowOff", EngineLowOff);
        v("EngineMidOff", EngineMidOff);
        v("EngineHighOff", EngineHighOff);
        v("autoCreateOffSounds", autoCreateOffSounds);
        v("folder", folder);
    }
};

struct CarEngineSoundLibrarys {
    std::vector<CarEngineSoundLibrary> library;
    std::vector<std::string> hornSounds;

    // Takes the first match, so a later set with the same id is never found. The pointer goes into
    // the vector and is invalid once that reallocates.
    const CarEngineSoundLibrary* Find(const std::string& id) const {
        for (const CarEngineSoundLibrary& set : library)
            if (set.id == id) return &set;
        return nullptr;
    }

    template <class V>
    void Fields(V& v) {
        v("library", library);
        v("hornSounds", hornSounds);
    }
};
