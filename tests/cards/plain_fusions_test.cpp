/*
 * Checks Fusion Monsters against their listed materials: ExpectMaterials tries right and wrong
 * pairs for a table of recipes, and a full Fusion Summon followed by a revival attempt shows what
 * a proper summon unlocks.
 */
#include "fusion_board.h"

namespace {

TEST(PlainFusions, EachNeedsOneOfBothItsMaterials) {
  struct Recipe {
    Passcode fusion, first, second;
  };
  const Recipe recipes[] = {
      {15237615, 5901497, 64501875},  {1641882, 38142739, 83464209},
      {16507828, 94119974, 38289717}, {17881964, 53293545, 75356564},
      {19066538, 98049915, 2118022},  {21175632, 84080938, 57579381},
      {2504891, 28725004, 42431843},  {25655502, 93889755, 13215230},
      {27134689, 42129512, 78613627}, {28593363, 81386177, 69572024},
      {29929832, 93343894, 94022093},
  };
  for (auto [fusion, first, second] : recipes) {
    LaidMaterial a = {{.code = first}}, b = {{.code = second}, LOCATION_MZONE};
    // The same first material twice must fail, and so must the second beside a blank one, so
    // neither material can stand in for the other.
    ExpectMaterials({{fusion, {a, b}, true}, {fusion, {a, a}, false}, {fusion, {b, {}}, false}});
  }
}

TEST(PlainFusions, OnlyOneThatWasFusionSummonedCanBeRevived) {
  for (bool fused : {false, true}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_EXTRA, 21175632);
    EXPECT_TRUE(fusion.ListsArchetypeAsMaterial(SET_DARKLORD));
    EXPECT_TRUE(fusion.ListsCodeAsMaterial(84080938));
    if (fused) FuseFromHand(board, {{.code = 84080938}, {.code = 57579381}}).Resolve();
    // The card reaches the Graveyard in both runs, so the earlier Fusion Summon alone decides
    // whether the revival works.
    board.SendToGrave(me, fusion).Resolve();
    board.SummonByEffect(fusion).Resolve();
    EXPECT_EQ(fusion.IsLocation(LOCATION_MZONE), fused);
  }
}

}  // namespace
