#pragma once
// A numbered list of texts (loading tips, weekday names...): entry i is the text of localizeID + i.

#include <string>
#include <vector>

#include "game/frame/hooks.h"

struct StringLibrary {
    std::string id;
    std::string localizeID;  // key prefix
    std::vector<std::string> list;
    Action<> localizeNOW;  // raised once the list was re-read

    // Re-reads every entry in the current language, then raises localizeNOW.
    void Localize();
    // "" when the list is empty.
    std::string GetRandomString() const;
    void GetID() {}

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("localizeID", localizeID);
        v("list", list);
    }
};
