// You can banish this card from your Graveyard, then target 1 Orcust card in your Graveyard, except
// a card with this card's name; Special Summon it, and for the rest of this turn you cannot Special
// Summon monsters, except DARK monsters. You can use this effect of this card's name only once per
// turn.
#include "card_script.h"

namespace c21441617 {

constexpr Passcode id = 21441617;

static bool ignitioncon(const Call& call) {
  return !Duel::IsPlayerAffectedByEffect(call.tp, CARD_ORCUSTRATED_BABEL);
}

static bool quickcon(const Call& call) {
  return static_cast<bool>(Duel::IsPlayerAffectedByEffect(call.tp, CARD_ORCUSTRATED_BABEL));
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card c) { return c.IsSetCard(SET_ORCUST) && !c.IsCode(id); })
      .Except(call.Handler());
}

static void spop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SpecialSummon(tc, call.tp);
  step::LockSpecialSummons(
      call, [](Card c) { return !c.IsAttribute(ATTRIBUTE_DARK); }, STRING_NONE, EFFECT_FLAG_OATH);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1));
}

static void initial_effect(Card c) {
  Effect summon = Ignition(c, LOCATION_GRAVE)
                      .SetDescription(aux::Stringid(id, 1))
                      .Does(action::SummonTarget(revived))
                      .SetCountLimit(1, id)
                      .SetCondition(ignitioncon)
                      .SetCost(Cost::SelfBanish)
                      .SetOperation(spop)
                      .Register();
  summon.Clone()
      .SetType(EFFECT_TYPE_QUICK_O)
      .SetCode(EVENT_FREE_CHAIN)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCondition(quickcon)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_ORCUST}};
}

}  // namespace c21441617
