// The tooltip drawn: hovering a widget that has one shows its text at the pointer.

#include <SDL2/SDL.h>

#include "game/ui/tool_tip_activator.h"
#include "game/ui/ui_manager.h"
#include "platform/input/raw_input.h"
#include "platform/widgets/cursor.h"
#include "platform/widgets/pointer_events.h"
#include "platform/widgets/widget.h"
#include "window_town_fixture.h"

TEST_F(WindowTownTest, HoveringAWidgetShowsItsTooltipAtThePointer) {
    UI_Manager* ui = UI_Manager::instance;
    ASSERT_TRUE(ui && ui->tooltip);
    ui->SetMainState(UI_Manager::State::None);  // a panel's state: the pointer is free
    ui->OpenCursor(true);
    // A widget with a tooltip on the game's canvas, off the middle so the pointer's place matters.
    GameObject* spot = GameObject::Create("tooltipSpot", ui->tooltip->transform().parent());
    Widget* rect = spot->AddComponent<Widget>();
    rect->anchoredPosition = {-500, 150};
    rect->sizeDelta = {200, 80};
    spot->AddComponent<ToolTipActivator>()->value = "Spare keys";
    Shot(1);

    const glm::vec2 screen(Screen::width(), Screen::height());
    const std::vector<LaidOutWidget> layout = RectLayout::Layout(screen);
    const LaidOutWidget* laid = RectLayout::Find(layout, spot);
    ASSERT_NE(laid, nullptr);
    const glm::vec2 pointer = laid->rect.center();
    GameObject* picked = RectLayout::Pick(layout, pointer);
    ASSERT_EQ(picked, spot) << (picked ? picked->name() : "none");
    // Moving the X pointer itself: the server then sends the motion event, and no later one from
    // the real pointer's old place can undo it.
    SDL_WarpMouseInWindow(SDL_GetKeyboardFocus(), static_cast<int>(pointer.x),
                          static_cast<int>(screen.y - pointer.y));  // SDL counts rows from the top
    Shot(2);
    ASSERT_EQ(Cursor::lockState, Cursor::LockMode::None);
    ASSERT_EQ(Pointer::hovered(), spot);
    ASSERT_TRUE(ui->tooltip->activeSelf()) << "the pointer over the widget opens the tooltip";

    CheckTexts(ui->tooltip.get(), "tooltip", 1);
    const std::vector<LaidOutWidget> texts = ShownTexts(ui->tooltip.get(), screen);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].object->GetComponent<Text>()->plainText(), "Spare keys");
    const UIRect& box = texts[0].rect;
    EXPECT_NEAR(box.min.x, pointer.x, 30) << "the tooltip starts at the pointer";
    EXPECT_NEAR(box.max.y, pointer.y, 30) << "and hangs just below it";
}
