// The town's life drawn: a passer-by in view and the waypoint marker with its distance, placed
// over the target on the screen.

#include "game/frame/event_manager.h"
#include "game/player/town_walker.h"
#include "game/player/waypoint_manager.h"
#include "game/ui/waypoint_panel.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/widgets/ui_query.h"
#include "window_town_fixture.h"

TEST_F(WindowTownTest, APasserByAndTheWaypointMarkerAreDrawn) {
    GameObject* player = EventManager::PlayerEvents.Player.get();
    ASSERT_NE(player, nullptr);
    std::vector<TownWalker*> walkers = FindObjectsOfType<TownWalker>();
    ASSERT_FALSE(walkers.empty());

    // A walker stopped 7 m ahead of the player; the waypoint on a spot 30 m ahead.
    const glm::vec3 feet = player->transform().position(), ahead = player->transform().forward();
    TownWalker* walker = walkers.front();
    NavMeshAgent* agent = walker->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->Warp(feet + ahead * 7.0f));
    agent->Stop();
    walker->setEnabled(false);
    GameObject* target = GameObject::Create("WaypointTarget");
    target->transform().setPosition(feet + ahead * 30.0f + glm::cross(ahead, glm::vec3(0, 1, 0)) * 6.0f);
    WaypointManager* waypoints = FindObjectOfType<WaypointManager>();
    ASSERT_NE(waypoints, nullptr);
    waypoints->SetTarget(&target->transform(), WaypointPanel_WaypointID::CarDealerShip);
    Engine::Get().RunSeconds(0.2);

    GameObject* marker = UIQuery::Find("GameCanvas/GamePanel/waypointPanel");
    ASSERT_NE(marker, nullptr);
    // Held where it is: the manager would write the distance back between the two pictures.
    waypoints->setEnabled(false);
    const ScreenImage picture = CheckTexts(marker, "walker_and_waypoint", 1);

    // The marker's centre shows its colour, and it sits where the target projects.
    const glm::vec2 screen(Screen::width(), Screen::height());
    const std::vector<LaidOutWidget> layout = RectLayout::Layout(screen);
    const LaidOutWidget* image = RectLayout::Find(layout, UIQuery::Find("GameCanvas/GamePanel/waypointPanel/waypointImage"));
    ASSERT_NE(image, nullptr);
    const Color c = At(picture, image->rect.center());
    EXPECT_GT(c.r, 0.8f);
    EXPECT_GT(c.g, 0.5f);
    EXPECT_LT(c.b, 0.3f);
    const glm::vec3 projected = Camera::main()->WorldToScreenPoint(target->transform().position() + waypoints->offset, screen);
    EXPECT_NEAR(image->rect.center().x, projected.x, 2);

    // The walker: the picture differs where it stands once it is hidden.
    const glm::vec3 chest = Camera::main()->WorldToScreenPoint(walker->transform().position() + glm::vec3(0, 1.2f, 0), screen);
    walker->gameObject()->SetActive(false);
    const ScreenImage without = Shot();
    Keep(without, "without_walker");
    const Color a = At(picture, glm::vec2(chest)), b = At(without, glm::vec2(chest));
    EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.1f) << "the walker is not drawn";
}
