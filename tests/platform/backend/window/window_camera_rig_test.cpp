// The real window under a virtual display draws the view the camera rig places, in that frame.

#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "window_fixture.h"

// Puts a CameraBrain on the stage camera and reads the picture's centre pixel to learn which
// virtual camera is in charge. A red box marks the first view; a second camera with a set priority
// then takes over through a half-second blend.
TEST_F(WindowTest, TheFrameShowsTheLiveVirtualCameraAndBlendsAway) {
    Camera* cam = BuildStage();  // looking at the origin
    CameraBrain* brain = cam->gameObject()->AddComponent<CameraBrain>();
    brain->DefaultBlend = 0.5f;
    const glm::vec3 box{6, 0.5f, 0};
    AddShape(Renderer::Shape::Box, box, {1, 1, 1}, {0.9f, 0.05f, 0.05f, 1});
    GameObject* target = GameObject::Create("BoxTarget");
    target->transform().setPosition(box);

    auto* onBox = GameObject::Create("OnBox")->AddComponent<VirtualCamera>();
    // The stage camera looks at the origin, so the box at x = 6 reaches the centre only through
    // this camera's view.
    onBox->transform().setPosition({6, 1, -6});
    onBox->LookAt = target;
    const glm::vec2 centre(kWidth / 2.0f, kHeight / 2.0f);
    EXPECT_TRUE(Reddish(At(Shot(1), centre))) << "the first frame already shows the virtual camera's view";

    auto* away = GameObject::Create("Away")->AddComponent<VirtualCamera>();
    away->transform().setPosition({-6, 1, -6});
    away->transform().LookAt({-6, 0, 0});
    away->Priority = 20;
    Shot(1);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_TRUE(Reddish(At(Shot(1), centre))) << "eased in: hardly moved yet";
    // These frames have to outlast the 0.5 second blend.
    const ScreenImage done = Shot(40);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FALSE(Reddish(At(done, centre)));
    EXPECT_NEAR(glm::distance(cam->transform().position(), glm::vec3(-6, 1, -6)), 0, 1e-4f);
}
