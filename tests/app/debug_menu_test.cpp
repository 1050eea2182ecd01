#include <cstdlib>
#include <filesystem>

#include <sys/wait.h>

#include "engine/storage/files.h"
#include "game/stage/stage_data.h"
#include "support/engine_test.h"
#include "toolkit/save/save_file.h"

namespace App {
namespace {

std::string Program() { return std::filesystem::read_symlink("/proc/self/exe").replace_filename("tarnwick"); }

/// The shipped game, run as a player runs it, with taps on a 540 x 960 screen.
class DebugMenuTest : public Testing::EngineTest {
protected:
    /// Runs the program on taps at these points, the first at frame 120, and gives the player's money as saved.
    int MoneyAfterTapping(std::span<const Engine::Vector2> points) {
        std::string script;
        int frame = 120;
        for (const Engine::Vector2& point : points) {
            script += fmt::format("{} down {} {}\n{} up {} {}\n", frame, point.x, point.y, frame + 2, point.x, point.y);
            frame += 6;
        }
        const std::filesystem::path data = dataFolder / fmt::format("run{}", ++_runs);
        dataFolder.Write("taps", script);
        const int status =
            std::system(fmt::format("'{}' --headless --seed 1 --data-dir '{}' --input '{}' --frames {} "
                                    "2>'{}'",
                                    Program(), data.string(), dataFolder / "taps", frame + 120, dataFolder / "log")
                            .c_str());
        EXPECT_EQ(WEXITSTATUS(status), 0) << Engine::Files::Read(dataFolder / "log").value_or("");
        const auto saved = Quillmoor::SaveFile::Load<VavuroVero::StageData>(data / "Stage_IvoryShop");
        if (!saved) return -1;
        return saved->playerCharacterData()->resourceWithAmounts.TryGetValue(0).value_or(0);
    }

private:
    int _runs = 0;
};

TEST_F(DebugMenuTest, TheCornersTappedTwiceRoundOpenTheMenuWhoseButtonGivesMoney) {
    // The corners anticlockwise from the bottom left, twice, and then the menu's "Add Money".
    const std::vector<Engine::Vector2> corners{{30, 30}, {510, 30}, {510, 930}, {30, 930}};
    std::vector<Engine::Vector2> code = corners;
    code.insert(code.end(), corners.begin(), corners.end());
    const Engine::Vector2 addMoney{270, 380};

    struct Case {
        int cornerCount;
        int money;
    };
    for (const auto [cornerCount, money] : {Case{7, 0}, Case{8, 1000}}) {
        SCOPED_TRACE(cornerCount);
        std::vector<Engine::Vector2> taps(code.begin(), code.begin() + cornerCount);
        taps.push_back(addMoney);
        EXPECT_EQ(MoneyAfterTapping(taps), money);
    }
}

} // namespace
} // namespace App
