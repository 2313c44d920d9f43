// 2 monsters, including a Vaalmonica Link monster. While there are 6 or more Resonance Counters on
// your field, this card is unaffected by other card effects, except Vaalmonica cards'. This card
// can make additional attacks during each Battle Phase, up to the number of Level 4 Vaalmonica
// monsters you control. Once per turn, when your opponent would Special Summon a monster: you can
// negate the Summon, and if you do, destroy it, then remove 3 Resonance Counters from your field.
#include "families/vaalmonica.h"

namespace c1340142 {

constexpr Passcode id = 1340142;

static bool vaalmonica_link(const Group& materials, const AsMaterial& as) {
  return materials.IsExists(
      [as](Card m) { return m.IsSetCard(SET_VAALMONICA, as) && m.IsType(TYPE_LINK, as); });
}

static bool immcon(Effect e) { return vaalmonica::Counters(e.GetHandlerPlayer()) >= 6; }

static bool immval(Effect, Effect te) { return !te.IsCardSetCard(SET_VAALMONICA); }

static int extra_attacks(Effect e) {
  return Duel::GetMatchingGroupCount(Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsLevel(4) && vaalmonica::Is(c);
  }));
}

static bool discon(const Call& call) { return call.ep == call.Opponent(); }

static bool distg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsCanRemoveCounter(call.tp, Side::You, COUNTER_RESONANCE, 3, REASON_EFFECT);
  }
  Duel::SetOperationInfo(CATEGORY_DISABLE_SUMMON, TheCards(call.eg));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.eg));
  return true;
}

static void disop(const Call& call) {
  Duel::NegateSummon(call.eg);
  if (Duel::Destroy(call.eg, REASON_EFFECT) == 0) return;
  Duel::BreakEffect();
  Duel::RemoveCounter(call.tp, Side::You, COUNTER_RESONANCE, 3, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.min = 2, .max = 2, .check = vaalmonica_link});

  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(immcon)
      .SetValue(immval)
      .Register();

  SingleEffect(c, EFFECT_EXTRA_ATTACK).WhileIn(LOCATION_MZONE).SetValue(extra_attacks).Register();

  Quick(c, LOCATION_MZONE, EVENT_SPSUMMON)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE_SUMMON | CATEGORY_DESTROY)
      .SetCountLimit(1)
      .SetCondition(discon)
      .SetTarget(distg)
      .SetOperation(disop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_VAALMONICA},
          .counter_list = {COUNTER_RESONANCE}};
}

}  // namespace c1340142
