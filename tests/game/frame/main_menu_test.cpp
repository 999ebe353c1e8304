// The main menu's new game on a data folder the game cannot write: refused, and said so.
#include "game/frame/main_menu.h"

#include <gtest/gtest.h>

#include "game/frame/save_manager.h"
#include "game/scenes/scene_test_support.h"
#include "platform/core/application.h"
#include "platform/widgets/ui_query.h"

namespace {

class MainMenuTest : public SceneTest {
protected:
    static void Click(const std::string& name) {
        const std::vector<GameObject*> found = UIQuery::FindAllByName(name);
        ASSERT_EQ(found.size(), 1u) << name;
        std::string why;
        ASSERT_TRUE(UIQuery::Click(found[0], &why)) << name << ": " << why;
    }
};

TEST_F(MainMenuTest, ANewGameOnAFolderThatCannotBeWrittenIsRefusedSayingSo) {
    // A folder that exists and that nobody, root included, can write into.
    Application::SetPersistentDataPath("/proc/self");
    ASSERT_FALSE(SaveManager::DataFolderWritable());
    Load(kEntryScene);
    Seconds(13.5);
    ASSERT_EQ(SceneManager::activeSceneIndex(), kMainMenuScene);
    Click("NextInfo");
    Click("NewGame");
    Seconds(1);

    EXPECT_TRUE(Log::Contains("MainMenu: the data folder /proc/self/Data cannot be written; the new game was not started"));
    EXPECT_FALSE(Log::Contains("could not be wiped"));
    EXPECT_EQ(SceneManager::activeSceneIndex(), kMainMenuScene);
}

}  // namespace
