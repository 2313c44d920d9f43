// FLIP: if this is a Main Phase, Mimighoul monsters cannot be destroyed by battle this turn, then
// give control of this card to your opponent. You can only use this effect of this card's name once
// per turn. You can Special Summon this card from your hand face-down to your opponent's field, or,
// while your opponent controls a monster, to your own field. You can only use this effect of this
// card's name once per turn.
#include "families/mimighoul.h"

namespace c11677278 {

constexpr Passcode id = 11677278;

static bool fliptg(const Call& call) {
  if (!call.IsProbe()) mimighoul::DeclareHandOver(call);
  return true;
}

static void flipop(const Call& call) {
  Card c = call.Handler();
  FieldEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(aux::TargetBoolFunction(mimighoul::Is))
      .SetValue(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 2), {.players = Side::Both});
  if (!c.IsRelateToEffect(call.e)) return;
  Duel::BreakEffect();
  mimighoul::HandOver(call);
}

static bool to_opponent(const Call& call) {
  return mimighoul::CanSummonToOpponent(call.e, call.tp, call.Handler());
}

static bool to_self(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_MZONE) > 0 &&
         step::CanSummonSelf(call);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return to_opponent(call) || to_self(call);
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  bool opposing = to_opponent(call), own = to_self(call);
  int way = opposing && own ? Duel::SelectEffect(call.tp, {{true, aux::Stringid(id, 3)},
                                                           {true, aux::Stringid(id, 4)}})
                            : (own ? 2 : 1);
  if (way == 2) {
    Duel::SpecialSummon(c, call.tp);
  } else {
    mimighoul::SummonToOpponent(call.tp, c);
  }
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_CONTROL)
      .SetCountLimit(1, id)
      .SetCondition(mimighoul::InMainPhase)
      .SetTarget(fliptg)
      .SetOperation(flipop)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_SET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MIMIGHOUL}};
}

}  // namespace c11677278
