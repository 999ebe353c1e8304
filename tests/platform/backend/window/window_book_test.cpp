// The page-curl book in the real window: at rest only the page shows; while a page turns a light
// leaf with its shadow is drawn over the book; when the turn is done the leaf is gone.

#include "platform/core/game_object.h"
#include "platform/widgets/book.h"
#include "platform/widgets/image.h"
#include "window_fixture.h"

namespace {
bool IsLeaf(Color c) { return c.r > 0.85f && c.g > 0.83f && c.b > 0.75f && c.b < 0.95f; }

int Leaf(const ScreenImage& image) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) n += IsLeaf(image.Pixel(x, y));
    return n;
}
}  // namespace

TEST_F(WindowTest, TurningAPageDrawsALeafOverTheBookUntilTheTurnEnds) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* root = GameObject::Create("Book", &canvas->transform());
    Book* book = root->AddComponent<Book>();
    book->sizeDelta = Units(glm::vec2(400, 240));
    for (int i = 0; i < 2; ++i) {
        GameObject* page = GameObject::Create("Page" + std::to_string(i), &root->transform());
        Image* paper = page->AddComponent<Image>();
        paper->sizeDelta = book->sizeDelta;
        paper->color = Color(0.1f, 0.15f + 0.2f * static_cast<float>(i), 0.4f, 1);
        book->pages.push_back(page);
    }
    book->SetPage(0);
    EXPECT_EQ(Leaf(Shot()), 0);

    book->turnDuration = 0.6f;
    ASSERT_TRUE(book->NextPage());
    ScreenImage midTurn;
    // The frame is drawn with the progress the book has after it.
    for (int frame = 0; frame < 2000; ++frame) {
        midTurn = Shot(1);
        if (!book->isTurning() || book->turnProgress() >= 0.3f) break;
    }
    ASSERT_TRUE(book->isTurning()) << "a frame took longer than the whole turn";
    EXPECT_GT(Leaf(midTurn), 500);

    for (int frame = 0; frame < 2000 && book->isTurning(); ++frame) Shot(1);
    EXPECT_FALSE(book->isTurning());
    EXPECT_EQ(Leaf(Shot()), 0);
    EXPECT_EQ(book->currentPage(), 1);
}
