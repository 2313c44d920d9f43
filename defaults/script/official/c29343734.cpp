// The listed WIND and EARTH Warriors + the listed FIRE and WATER Elemental HEROes
// Must be Fusion Summoned. This card is also EARTH, WATER, FIRE and WIND. If this card is Fusion
// Summoned: shuffle all banished cards into the Deck. Gains 300 ATK for each face-up monster your
// opponent controls that shares an Attribute with this card.
#include "families/hero.h"

namespace c29343734 {

constexpr Passcode id = 29343734;
constexpr Attribute kAlso = static_cast<Attribute>(0xf);

static bool tdcon(const Call& call) { return call.Handler().IsFusionSummoned(); }

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return true;
  Group returnable = Duel::GetMatchingGroup(Both(LOCATION_REMOVED).Where(&Card::IsAbleToDeck));
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(returnable));
  return true;
}

static void tdop(const Call&) {
  Duel::SendtoDeck(Duel::GetFieldGroup(PLAYER_0, LOCATION_REMOVED, LOCATION_REMOVED),
                   SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static int atkval(Effect, Card c) {
  Attribute own = c.GetAttribute();
  return 300 * Duel::GetMatchingGroupCount(
                   Opposing(c.GetControler(), LOCATION_MZONE).Where([own](Card t) {
                     return t.IsFaceup() && t.IsAttribute(own);
                   }));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {21844576, 58932615, 84327329, 79979666});
  c.AddMustBeFusionSummoned();

  SingleEffect(c, EFFECT_ADD_ATTRIBUTE).WhileIn(LOCATION_MZONE).SetValue(kAlso).Register();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetCondition(tdcon)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .material_setcode = {SET_HERO, SET_ELEMENTAL_HERO}};
}

}  // namespace c29343734
