// If 2 face-up monsters on the field have the same Level, you can Special Summon this card from
// your hand, once per turn this way. You can Tribute this card; during your next Draw Phase, your
// normal draw is 2 cards.
#include "card_script.h"

namespace c10505300 {

constexpr Passcode id = 10505300;

static bool cfilter(Card c) {
  return c.IsFaceup() && c.HasLevel() &&
         Duel::IsExistingMatchingCard(
             Both(LOCATION_MZONE).Except(c).Where(aux::FaceupFilter([level = c.GetLevel()](Card o) {
               return o.IsLevel(level);
             })));
}

static bool spcon(const Call&) {
  return Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Where(cfilter));
}

// The draw of 2 is for the player's next own Draw Phase that is played; one that is skipped hands
// it on.
static void drop(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_DRAW_COUNT, Side::You)
      .SetValue(2)
      .SetReset(RESET_PHASE | PHASE_DRAW | RESET_SELF_TURN | RESET_PLAYED)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, spcon).SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH).Register();

  Ignition(c, LOCATION_MZONE).SetCost(Cost::SelfTribute).SetOperation(drop).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10505300
