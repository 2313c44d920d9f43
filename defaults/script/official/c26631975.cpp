// During the Main Phase: pay half your LP; Fusion Summon 1 Dinomorphia Fusion Monster from your
// Extra Deck, using monsters from your hand, field and/or Deck as material. You can only activate
// 1 26631975 per turn. When your opponent activates a card or effect, while your LP are 2000 or
// less (Quick Effect): you can banish this card from your Graveyard; for the rest of this turn,
// you take no effect damage from your opponent's cards.
#include "families/dinomorphia.h"

namespace c26631975 {

constexpr Passcode id = 26631975;

static Group deck_materials(const Call& call) {
  return Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_DECK).Where(Fusion::IsMonsterFilter(&Card::IsAbleToGrave)));
}

static void declare(const Call& call) {
  Duel::SetOperationInfo(CATEGORY_TOGRAVE,
                         CardsFrom(0, call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_MZONE));
}

static bool condition(const Call&) { return Duel::IsMainPhase(); }

static bool shieldcon(const Call& call) {
  return call.rp == call.Opponent() && Duel::GetLP(call.tp) <= 2000;
}

static int no_opponents_effect_damage(Effect e, Effect, int amount, Reason reason, Player rp) {
  if ((reason & REASON_EFFECT) && rp != e.GetOwnerPlayer()) return 0;
  return amount;
}

static void shieldop(const Call& call) {
  Effect change = PlayerEffect(call.Handler(), EFFECT_CHANGE_DAMAGE, Side::You)
                      .SetValue(no_opponents_effect_damage)
                      .SetReset(RESET_PHASE | PHASE_END);
  change.RegisterFor(call.tp);
  change.Clone().SetCode(EFFECT_NO_EFFECT_DAMAGE).RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Fusion::CreateSummonEff(
      c, {.fusfilter = dinomorphia::IsMember, .extrafil = deck_materials, .extratg = declare})
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetCost(dinomorphia::PayHalfLifePoints)
      .Register();

  Quick(c, LOCATION_GRAVE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(shieldcon)
      .SetCost(Cost::SelfBanish)
      .SetOperation(shieldop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DINOMORPHIA}};
}

}  // namespace c26631975
