/*
 * Stores a rank with its points and shows one matching face; the ace gets 0 points and isA,
 * because its value depends on the whole hand.
 */
#include "game/activities/blackjack_card.h"

#include "game/activities/blackjack_hand.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"

void BlackjackCard::Setup(int rank) {
    cardRealID = rank;
    cardValueID = BlackjackHand::PointsOf(rank);
    isA = rank == 1;
    for (CardBody& body : cardbodysList)
        for (Ref<GameObject>& face : body.objs)
            if (GameObject* f = face.get()) f->SetActive(false);
    const int index = rank - 1;
    // Rank 13 uses index 12. A rank without a list keeps its points but shows no face.
    if (index < 0 || index >= static_cast<int>(cardbodysList.size())) return;
    std::vector<Ref<GameObject>>& faces = cardbodysList[static_cast<std::size_t>(index)].objs;
    if (faces.empty()) return;
    if (GameObject* f = faces[static_cast<std::size_t>(Random::Ambient().Range(0, static_cast<int>(faces.size())))].get())
        f->SetActive(true);
}
