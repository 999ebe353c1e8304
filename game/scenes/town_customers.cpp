/*
 * Registers the customer template, then creates a manager that refers to it by name and gives it
 * the office and the layout's spawn and exit points.
 */
#include "game/scenes/town_customers.h"

#include "game/business/office.h"
#include "game/scenes/town_layout.h"
#include "game/trading/customer_manager.h"
#include "game/trading/customer_template.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"

void BuildTownCustomers(const TownLayout& layout, Office& office) {
    CustomerTemplate::Register(CustomerDesign::LoadShipped());
    GameObject* root = GameObject::Create("CustomerManager");
    CustomerManager* manager = root->AddComponent<CustomerManager>();
    manager->office = &office;
    manager->customerPrefab = CustomerTemplate::kName;
    // Only the position is used; a point's rotation is ignored. The objects keep the layout's
    // names.
    auto place = [root](const TownLayout::Point& p) {
        GameObject* go = GameObject::Create(p.name, &root->transform());
        go->transform().setPosition(p.position);
        return go;
    };
    for (const TownLayout::Point* p : layout.PointsStartingWith("customerSP_")) manager->customerSP.push_back(place(*p));
    if (const TownLayout::Point* exit = layout.FindPoint("customerExit")) manager->exitPoint = place(*exit);
    // Either gap gives the same warning, and the manager stays in the scene with whatever points
    // were found.
    if (manager->customerSP.empty() || !manager->exitPoint)
        Log::Warning("Town: the layout has no customer spawn or exit points; customers stay away");
}
