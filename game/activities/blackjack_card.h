#pragma once
// One dealt card on the card table: its rank and points, and the faces it may show. Each rank
// has a list of alternative faces; one of them is shown at random when the card is dealt.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class BlackjackCard : public Component {
public:
    struct CardBody {
        std::vector<Ref<GameObject>> objs;
    };

    std::string cardText;  // a label for the designer
    int cardRealID = 1;    // rank 1 (ace) .. 13 (king)
    int cardValueID = 0;   // points; the ace 0
    bool isA = false;
    std::vector<CardBody> cardbodysList;  // one per rank, in rank order

    // Takes the rank, hides every face and shows one face of that rank.
    void Setup(int rank);
};
