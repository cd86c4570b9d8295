// The race's own templates in the race scene's frame: squares keep their speed through the
// pieces that broken squares and boxes leave about.
#include "content/race/RaceScene.h"
#include "content/race/RaceTemplates.h"
#include "tests/game/RaceFixture.h"
#include "tests/support/LogCapture.h"

namespace race_test {
namespace {

class RaceMaterialTest : public RaceFixture {
protected:
    static constexpr const char* kScene = "MaterialTestRace";
    tests::LogCapture capture;  // the bare race frame has no pause panel, and says so
    const Tovrik::Core::MapData map{"Material test", kScene, nullptr, 0, "MaterialTestData"};

    RaceMaterialTest() {
        rt.scenes().Register(kScene, [this] { content::BuildRaceSceneFrame(map); });
        EXPECT_TRUE(rt.scenes().LoadSceneNow(kScene));
        Step();
    }
    ~RaceMaterialTest() override { rt.scenes().UnloadAll(); }

    // A content square moving at its target speed along the diagonal (dx, dy).
    SquareController* Racer(Vec2 at, Vec2 diagonal) {
        auto* square =
            content::Place(content::RaceTemplates::Get().Square(SquareColorType::Red), at)
                ->GetComponent<SquareController>();
        Step();
        square->StartMoving();
        square->body()->SetVelocity(diagonal.Normalized() * square->targetSpeed);
        square->Update();
        return square;
    }
};

TEST_F(RaceMaterialTest, PiecesOfBrokenSquaresAndBoxesDoNotSlowASquare) {
    SquareController* square = Racer({-1.2f, -1.2f}, {1, 1});
    SquareController* victim = Racer({1.2f, 1.2f}, {1, 1});
    victim->Die("knife");  // leaves its pieces where it stood
    EXPECT_TRUE(Logged(engine::LogType::Warning,
                       "[GameManager LOG] SquareDied called for Red, but it was not in the "
                       "_activeSquares list."));  // no race runs
    engine::Instantiate(content::RaceTemplates::Get().boxPieces, {0, 0, 0}, 0);
    Seconds(0.5);
    const Vec2 v = square->body()->velocity();
    EXPECT_NEAR(Degrees(v), 45, 1.5f);
    EXPECT_NEAR(v.Length(), square->targetSpeed, 0.1f);
    EXPECT_GT(square->transform().position().x, 1.5f);  // through both heaps
}

}  // namespace
}  // namespace race_test
