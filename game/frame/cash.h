#pragma once
// The money asset: one amount, the "infinite" flag and the cash sound's clip.

#include <string>

struct Cash {
    float cash = 0;
    bool infinity = false;  // every amount counts as affordable
    std::string clip;       // played by the audio manager on every change

    template <class V>
    void Fields(V& v) {
        v("cash", cash);
        v("infinity", infinity);
        v("clip", clip);
    }
};
