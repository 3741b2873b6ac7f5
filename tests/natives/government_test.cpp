#include "natives/government.h"
#include "support/stage_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace orvandel {
namespace {

using testing::Lines;
using testing::StageHarness;

struct GovernmentCase {
    int nativeTechLevel;
    std::vector<int> faces;
    Lines lines;
    int controlRating;
};

void expectGovernments(const std::vector<GovernmentCase>& cases)
{
    for (const GovernmentCase& c : cases) {
        StageHarness h;
        h.dice.add(c.faces);
        h.state.world.nativeTechLevel = static_cast<std::uint8_t>(c.nativeTechLevel);
        rollGovernmentAndControl(h.state);
        EXPECT_EQ(h.lines(), c.lines) << "tech level " << c.nativeTechLevel;
        EXPECT_EQ(h.state.world.controlRating, c.controlRating) << c.lines.front();
        h.expectAllDiceUsed();
    }
}

// Below tech level 7 the 2d6 loses 4. Without a world government every
// control rating 1 to 6 may come up.
TEST(Government, NoWorldGovernment)
{
    expectGovernments({
        { 7, { 2, 3, 1 }, { "    No world government; diffuse.", "     Control Rating: 1" }, 1 },
        { 6, { 4, 5, 6 }, { "    No world government; diffuse.", "     Control Rating: 6" }, 6 },
        { 7, { 3, 3, 6, 6, 6, 2 },
          { "    No world government; factionalized. 18 major governments.", "     Control Rating: 2" }, 2 },
        { 0, { 6, 4, 1, 1, 1, 4 },
          { "    No world government; factionalized. 3 major governments.", "     Control Rating: 4" }, 4 },
        { 9, { 3, 4, 1, 5 }, { "    No world government; coalition. 1 major governments.", "     Control Rating: 5" }, 5 },
        { 2, { 5, 6, 6, 3 }, { "    No world government; coalition. 6 major governments.", "     Control Rating: 3" }, 3 },
    });
}

// The type roll adds the tech level up to 9, and 10 for any higher level. The
// control rating is rolled again until it lies within the type's bounds.
TEST(Government, WorldGovernmentTypesBoundTheControlRating)
{
    expectGovernments({
        { 7, { 6, 6, 1, 1, 1, 1, 2, 3 }, { "    World government. Caste.", "     Control Rating: 3" }, 3 },
        { 8, { 4, 5, 1, 1, 1, 3, 4 }, { "    World government. Feudal.", "     Control Rating: 4" }, 4 },
        { 9, { 4, 5, 1, 1, 1, 2, 3 }, { "    World government. Theocracy.", "     Control Rating: 3" }, 3 },
        { 9, { 4, 5, 1, 2, 2, 6 }, { "    World government. Dictatorship.", "     Control Rating: 6" }, 6 },
        { 9, { 4, 5, 2, 3, 3, 5, 1, 2 },
          { "    World government. Representative Democracy.", "     Control Rating: 2" }, 2 },
        { 9, { 6, 6, 6, 6, 6, 6 }, { "    World government. Anarchy: no government!", "     Control Rating: 6" }, 6 },
        { 12, { 5, 6, 3, 3, 2, 5, 4 }, { "    World government. Athenian Democracy.", "     Control Rating: 4" }, 4 },
        { 200, { 5, 6, 4, 4, 3, 3, 4 }, { "    World government. Corporate State.", "     Control Rating: 4" }, 4 },
        { 10, { 5, 6, 5, 5, 5, 2, 3 }, { "    World government. Technocracy.", "     Control Rating: 3" }, 3 },
        { 10, { 5, 6, 6, 5, 5, 1, 5 }, { "    World government. Caste.", "     Control Rating: 5" }, 5 },
        { 10, { 5, 6, 6, 6, 6, 1 }, { "    World government. Anarchy: no government!", "     Control Rating: 1" }, 1 },
    });
}

// At low tech only a 2d6 of 12 unites the world, and 12 - 4 = 8 always
// brings special conditions.
TEST(Government, LowTechWorldGovernmentWithSpecialConditions)
{
    expectGovernments({
        { 5,
          {
              6, 6,    // 12 - 4 = 8
              1, 1, 1, // 3 + 5 = 8: clan/tribal, control 3 to 5
              4, 4, 4, // 12: oligarchy
              2,       // no further condition
              6, 2, 5, // control: 6 and 2 are out of bounds
          },
          { "    World government. Clan/Tribal.", "     Special Condition: Oligarchy.", "     Control Rating: 5" },
          5 },
        { 0,
          {
              6, 6,    // 8
              1, 1, 1, // 3: anarchy
              1, 1, 2, // 4: subjugated
              1,       // one more
              3, 3, 3, // 9: socialist
              1,       // one more
              3, 3, 3, // the same again
              1,       // one more
              5, 5, 6, // 16: patriarchy or matriarchy
              1,       // patriarchy
              3, 4,    // control at least 4
          },
          { "    World government. Anarchy: no government!", "     Special Condition: Subjugated.",
            "     Special Condition: Socialist.", "     Special Condition: Socialist.",
            "     Special Condition: Patriarchy.", "     Control Rating: 4" },
          4 },
    });
}

TEST(Government, SpecialConditionsHoldADemocracyAtFour)
{
    struct Condition {
        std::vector<int> faces;
        const char* line;
    };
    const Condition conditions[] = {
        { { 1, 1, 2, 2 }, "     Special Condition: Subjugated." },
        { { 2, 3, 3 }, "     Special Condition: Military Government." },
        { { 3, 3, 4, 2 }, "     Special Condition: Bureaucracy." },
    };
    for (const Condition& condition : conditions) {
        std::vector<int> faces { 4, 4, 3, 3, 3 }; // 8, then 9 + 7 = 16: representative democracy
        faces.insert(faces.end(), condition.faces.begin(), condition.faces.end());
        faces.insert(faces.end(), { 6, 1, 3, 5, 4 }); // 6, 1, 3 and 5 lie outside 4 to 4
        expectGovernments({ { 7, faces,
                              { "    World government. Representative Democracy.", condition.line,
                                "     Control Rating: 4" },
                              4 } });
    }
}

// The faces of `count` six-sided dice that sum to `total`, highest first.
std::vector<int> facesSumming(int total, int count)
{
    std::vector<int> faces;
    for (int left = count - 1; left >= 0; --left) {
        const int face = std::min(6, total - left);
        faces.push_back(face);
        total -= face;
    }
    return faces;
}

// Each condition's line, and whether its 1d2 is rolled for one more (scripted
// as a 2: no more). A dictatorship at tech level 12 accepts the control 6.
TEST(Government, SpecialConditionLinesAndTheirChanceOfAnother)
{
    struct Condition {
        int roll;
        const char* line;
        bool mayBringAnother;
    };
    const Condition conditions[] = {
        { 3, "     Special Condition: Subjugated.", true },
        { 5, "     Special Condition: Slave State.", false },
        { 6, "     Special Condition: Slave State.", false },
        { 7, "     Special Condition: Sanctuary.", false },
        { 8, "     Special Condition: Military Government.", false },
        { 9, "     Special Condition: Socialist.", true },
        { 10, "     Special Condition: Bureaucracy.", true },
        { 11, "     Special Condition: Colony.", false },
        { 12, "     Special Condition: Oligarchy.", true },
        { 13, "     Special Condition: Restricted World: Hazardous.", true },
        { 14, "     Special Condition: Meritocracy.", true },
        { 15, "     Special Condition: Restricted World: Embargoed.", true },
        { 17, "     Special Condition: Utopia", false },
        { 18, "     Special Condition: Cybercracy", false },
    };
    for (const Condition& condition : conditions) {
        std::vector<int> faces { 4, 4, 1, 1, 1 };
        const std::vector<int> conditionDice = facesSumming(condition.roll, 3);
        faces.insert(faces.end(), conditionDice.begin(), conditionDice.end());
        if (condition.mayBringAnother)
            faces.push_back(2);
        faces.push_back(6);
        expectGovernments({ { 12, faces,
                              { "    World government. Dictatorship.", condition.line, "     Control Rating: 6" },
                              6 } });
    }
}

// Only a government roll of exactly 8 has special conditions.
TEST(Government, NoSpecialConditionsAboveEight)
{
    expectGovernments({ { 7, { 4, 5, 3, 3, 3, 4 },
                          { "    World government. Representative Democracy.", "     Control Rating: 4" }, 4 } });
}

TEST(Government, CybercracyNeedsTechLevelEight)
{
    expectGovernments({
        // Below 8 the 18 writes nothing and is rolled again.
        { 7,
          { 4, 4, 3, 3, 3, /* 18 */ 6, 6, 6, /* 16 */ 6, 5, 5, /* matriarchy */ 2, 2 },
          { "    World government. Representative Democracy.", "     Special Condition: Matriarchy.",
            "     Control Rating: 2" },
          2 },
        // At 8 or more it is a Cybercracy, which needs control 3 or more.
        { 8,
          { 4, 4, /* 7 + 8: representative democracy */ 2, 2, 3, /* 18 */ 6, 6, 6, 2, 3 },
          { "    World government. Representative Democracy.", "     Special Condition: Cybercracy",
            "     Control Rating: 3" },
          3 },
    });
}

} // namespace
} // namespace orvandel
