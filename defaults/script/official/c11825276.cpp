// 2 Ninja monsters with different Types
// Must be Fusion Summoned, or Special Summoned from your Extra Deck by Tributing the above cards
// from your field. Ninja monsters you control can attack directly. While you control a face-down
// Defense Position monster, this card cannot be targeted for attacks. When your opponent activates
// a card or effect (Quick Effect): you can Special Summon 1 Ninja card from your Deck in Defense
// Position, and show it to your opponent if it is face-down. You can only use this effect of this
// card's name once per turn.
#include "families/ninja.h"

namespace c11825276 {

constexpr Passcode id = 11825276;
constexpr SummonOptions kDefense = {.position = POS_FACEUP_DEFENSE | POS_FACEDOWN_DEFENSE};

static bool atcon(Effect e) {
  return Duel::IsExistingMatchingCard(Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where([](Card c) {
    return c.IsPosition(POS_FACEDOWN_DEFENSE);
  }));
}

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call, kDefense)](Card c) {
    return ninja::Is(c) && summonable(c);
  });
}

static bool spcon(const Call& call) { return call.rp == call.Opponent(); }

static bool sptg(const Call& call) { return step::FindToSummon(call, called(call)); }

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_SPSUMMON, called(call));
  if (card && Duel::SpecialSummon(card, call.tp, kDefense) > 0 && card.IsFacedown()) {
    Duel::ConfirmCards(call.Opponent(), card);
  }
}

static void initial_effect(Card c) {
  ninja::AddFusionProcedures(c);

  FieldEffect(c, LOCATION_MZONE, EFFECT_DIRECT_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(ninja::Is))
      .Register();

  SingleEffect(c, EFFECT_CANNOT_BE_BATTLE_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(atcon)
      .SetValue(1)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_SET)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NINJA}}; }

}  // namespace c11825276
