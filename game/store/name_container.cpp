#include "game/store/name_container.h"

#include <array>

#include "platform/core/random.h"
#include "platform/services/store_client.h"

std::string NameContainer::PlayerName() {
    std::string name = StoreClient::GetPersonaName();
    return name.empty() ? "Player" : name;
}

std::string NameContainer::GetRandomName() {
    static const std::array<const char*, 12> names = {"Kaan", "Deniz", "Mert", "Ece", "Baran", "Selin",
                                                      "Arda", "Zeynep", "Emre", "Defne", "Onur", "Irmak"};
    return names[static_cast<std::size_t>(Random::Range(0, static_cast<int>(names.size())))];
}
