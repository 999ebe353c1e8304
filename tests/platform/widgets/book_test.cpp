// The page-curl book headless: one page shown at a time, turns that stop at the ends, and the turn
// animation running its course in real time even while the game is paused.

#include "platform/widgets/book.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "support/engine_fixture.h"

namespace {
class BookTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* root = GameObject::Create("Book");
        book = root->AddComponent<Book>();
        for (int i = 0; i < 4; ++i) book->pages.push_back(GameObject::Create("Page" + std::to_string(i), &root->transform()));
        book->SetPage(0);
    }
    int Shown() const {
        int shown = -1, count = 0;
        for (int i = 0; i < book->pageCount(); ++i)
            if (book->pages[static_cast<std::size_t>(i)]->activeSelf()) shown = i, ++count;
        return count == 1 ? shown : -1;
    }
    Book* book = nullptr;
};
}  // namespace

TEST_F(BookTest, TurnsShowOnePageAndStopAtTheEnds) {
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(book->PreviousPage());
    EXPECT_FALSE(book->isTurning());
    for (int i = 1; i < 4; ++i) {
        ASSERT_TRUE(book->NextPage());
        EXPECT_EQ(book->currentPage(), i);
        EXPECT_EQ(Shown(), i);
    }
    EXPECT_FALSE(book->NextPage());
    EXPECT_EQ(book->currentPage(), 3);
    ASSERT_TRUE(book->PreviousPage());
    EXPECT_EQ(book->turnDirection(), -1);
    EXPECT_EQ(Shown(), 2);
    book->SetPage(99);
    EXPECT_EQ(book->currentPage(), 3);
    EXPECT_FALSE(book->isTurning());
    book->SetPage(-5);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(BookTest, TheTurnRunsItsShortCourseInRealTime) {
    Time::setTimeScale(0);  // a paused game still turns pages
    book->turnDuration = 0.5f;
    ASSERT_TRUE(book->NextPage());
    EXPECT_EQ(book->turnDirection(), 1);
    Frames(15);  // a quarter of a second
    EXPECT_TRUE(book->isTurning());
    EXPECT_GT(book->turnProgress(), 0.3f);
    EXPECT_LT(book->turnProgress(), 0.7f);
    Frames(20);
    EXPECT_FALSE(book->isTurning());
    EXPECT_EQ(book->turnProgress(), 0);
    EXPECT_EQ(book->currentPage(), 1);
}

TEST_F(BookTest, ABookWithoutPagesTurnsNowhere) {
    Book* empty = GameObject::Create("Empty")->AddComponent<Book>();
    EXPECT_FALSE(empty->NextPage());
    EXPECT_FALSE(empty->PreviousPage());
    empty->SetPage(2);
    EXPECT_EQ(empty->currentPage(), 0);
}
