// One tile built with obstacles carved into it: the builder keeps the tile's floor between carved
// builds, and whatever was carved before must leave no trace in the next build.
#include <gtest/gtest.h>

#include <vector>

#include "platform/nav/nav_build_input.h"
#include "platform/nav/nav_test_world.h"
#include "platform/nav/nav_tile_builder.h"
#include "support/engine_fixture.h"

namespace {

using namespace navtest;

class NavTileBuilderTest : public EngineTest {};

NavCarve Square(glm::vec2 centre, float half) {
    NavCarve carve;
    carve.outline = {centre + glm::vec2(-half, -half), centre + glm::vec2(half, -half), centre + glm::vec2(half, half),
                     centre + glm::vec2(-half, half)};
    carve.minY = 0;
    carve.maxY = 1.5f;
    return carve;
}

TEST_F(NavTileBuilderTest, ACarvedBuildIsTheSameWhateverWasCarvedBefore) {
    FloorWithWall();
    const NavBuildInput input = NavBuildInput::FromStaticColliders(kWalkableTop);
    const NavTileBuilder used(input);
    ASSERT_FALSE(used.empty());
    const NavCarve car = Square({-8, 4}, 1.2f), other = Square({6, -5}, 2.0f);
    int carved = 0;
    for (int z = 0; z < used.tilesZ(); ++z)
        for (int x = 0; x < used.tilesX(); ++x) {
            SCOPED_TRACE(testing::Message() << "tile " << x << "," << z);
            const std::vector<unsigned char> uncarved = used.Build(x, z, {});
            const std::vector<unsigned char> first = used.Build(x, z, {&car});
            carved += first != uncarved;
            // Another car and both together carved in between, then the first again.
            used.Build(x, z, {&other});
            used.Build(x, z, {&car, &other});
            EXPECT_EQ(used.Build(x, z, {&car}), first);
            EXPECT_EQ(used.Build(x, z, {}), uncarved);
            // And as a builder that never carved anything builds it.
            EXPECT_EQ(NavTileBuilder(input).Build(x, z, {&car}), first);
        }
    EXPECT_GT(carved, 0);
}

}  // namespace
