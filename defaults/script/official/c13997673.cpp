// Reveal 1 core in your hand, and discard 1 Koa'ki Meiru monster: draw 2 cards.
#include "families/koaki_meiru.h"

namespace c13997673 {

// The reveal and the discard are both paid as the cost, before the draw resolves, so the discarded
// monster stays spent even if the draw is negated.
constexpr Passcode id = 13997673;

static Query cores(Player tp) {
  return Own(tp, LOCATION_HAND).Where([](Card c) {
    // A core that is already public can't be revealed, so it doesn't count.
    return c.IsCode(koaki_meiru::kCore) && !c.IsPublic();
  });
}

static Query discarded(Player tp) {
  return Own(tp, LOCATION_HAND).Where([](Card c) {
    return koaki_meiru::Is(c) && c.IsMonster() && c.IsDiscardable();
  });
}

static bool cost(const Call& call) {
  // The probe only asks whether both payments are possible and moves nothing.
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(cores(call.tp)) &&
           Duel::IsExistingMatchingCard(discarded(call.tp));
  }
  Duel::ConfirmCards(call.Opponent(), step::Select(call.tp, HINTMSG_CONFIRM, cores(call.tp)));
  Duel::SendtoGrave(step::Select(call.tp, HINTMSG_DISCARD, discarded(call.tp)),
                    REASON_COST | REASON_DISCARD);
  // Shuffling after the reveal hides which card in the hand is the core.
  Duel::ShuffleHand(call.tp);
  return true;
}

static void initial_effect(Card c) { Activation(c).SetCost(cost).Does(action::Draw(2)).Register(); }

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {koaki_meiru::kCore},
          .listed_series = {SET_KOAKI_MEIRU}};
}

}  // namespace c13997673
