// The effects that a sweep gives the cards it makes up.
#include "sweep/stock_effects.h"
#include "board.h"

namespace {

// A card that re-applies one part of a Spell or Trap's activation calls its operation with no cost,
// target or event of its own: a made-up Trap applies that part when its deed is of that kind, and
// otherwise nothing.
TEST(StockEffects, AnActivationAskedForOnePartAppliesThatPartOnly) {
  const std::vector<runner::Deed>& deeds = runner::Deeds();
  for (std::size_t i = 0; i < deeds.size(); ++i) {
    for (int part : {1, 2}) {
      Board board;
      Card trap = board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP}, {.position = POS_FACEUP});
      runner::Dice dice(i, part);
      runner::GiveStockEffects(trap, &deeds[i], dice, LOCATION_GRAVE);
      Effect activation = trap.GetActivateEffect();
      ASSERT_TRUE(activation) << i;
      const Callback operation = activation.GetOperation();
      const bool applies = activation.IsHasCategory(part == 1 ? CATEGORY_RECOVER : CATEGORY_DAMAGE);
      if (!operation) continue;
      const int before = Duel::GetLP(me) + Duel::GetLP(opponent);
      board
          .Do(me,
              [operation, part](const Call& call) {
                Call apply = call;
                apply.extra = part;
                operation(apply);
              })
          .Resolve();
      const int change = Duel::GetLP(me) + Duel::GetLP(opponent) - before;
      EXPECT_EQ(change != 0, applies) << "deed " << i << ", part " << part;
      if (applies) {
        EXPECT_EQ(change > 0, part == 1) << "deed " << i;
      }
    }
  }
}

}  // namespace
