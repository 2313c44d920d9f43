// This card's Level rises by the Levels of the Mecha Phantom Beast Tokens you control. While you
// control a Token, this card cannot be destroyed by battle or card effects. Once per turn, when a
// monster you control is Tributed to pay for the activation of another card's effect: Special
// Summon 1 Mecha Phantom Beast Token. Once per turn: you can Tribute 1 Token; Special Summon 1
// Mecha Phantom Beast monster from your hand.
#include "families/mecha_phantom_beast.h"

namespace c20368763 {

constexpr Passcode id = 20368763;

static bool tkcon(const Call& call) {
  if (!call.re || !call.re.IsActivated() || call.re.GetHandler() == call.Handler()) return false;
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousControler(tp) &&
           c.IsReason(REASON_COST);
  });
}

static bool tktg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsRelateToEffect(call.e);
  step::DeclareTokensSummonedBy(call.tp, 1);
  return true;
}

static void tkop(const Call& call) {
  if (mecha_phantom_beast::CanMakeTokens(call.tp)) {
    step::MakeTokens(call.tp, TOKEN_MECHA_PHANTOM_BEAST_HARRLIARD);
  }
}

static bool spcost(const Call& call) {
  return aux::PayWithTributes(call, {.filter = [tp = call.tp](Card c) {
                                return mecha_phantom_beast::IsToken(c) &&
                                       Duel::GetMZoneCount(tp, c) > 0;
                              }});
}

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([summonable = step::Summonable(call)](Card c) {
    return mecha_phantom_beast::Is(c) && summonable(c);
  });
}

static bool sptg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, summoned(call), PLAYER_0);
}

static void spop(const Call& call) { step::SummonOne(call, summoned(call)); }

static void initial_effect(Card c) {
  mecha_phantom_beast::AddTokenLevels(c);
  mecha_phantom_beast::AddTokenShield(c);

  ForcedTrigger(c, LOCATION_MZONE, EVENT_RELEASE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1)
      .SetCondition(tkcon)
      .SetTarget(tktg)
      .SetOperation(tkop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {TOKEN_MECHA_PHANTOM_BEAST},
          .listed_series = {SET_MECHA_PHANTOM_BEAST}};
}

}  // namespace c20368763
