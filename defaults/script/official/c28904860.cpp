// 1 Tuner + 1 or more non-Tuner monsters. Once per turn: you can target 1 other card in this card's
// column; banish it. If this card is placed in your Spell & Trap Zone as a Continuous Spell: you
// can place 42410161 from your Extra Deck face-up in your Spell & Trap Zone as a Continuous Spell.
// While this card is in your Spell & Trap Zone, your opponent's card effects cannot destroy other
// Angelechy cards on the field. You can use each of the first two effects of this card's name once
// per turn.
#include "card_script.h"
#include "families/angelechy.h"

namespace c28904860 {

constexpr Passcode id = 28904860;
constexpr Passcode CARD_ANGELECHY_SHATRANGA = 42410161;

static Group column(Card c) { return c.GetColumnGroup().Filter(&Card::IsAbleToRemove); }

static bool bantg(const Call& call) {
  Card c = call.Handler();
  Group pool = column(c);
  if (call.chkc) return call.chkc != c && pool.IsContains(call.chkc);
  if (call.IsProbe()) {
    return pool.IsExists([e = call.e](Card card) { return card.IsCanBeEffectTarget(e); });
  }
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_REMOVE);
  Group target = pool.FilterSelect(
      call.tp, [e = call.e, c](Card card) { return card != c && card.IsCanBeEffectTarget(e); });
  Duel::SetTargetCard(target);
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(target, call.tp));
  return true;
}

static bool plcon(const Call& call) {
  Card c = call.Handler();
  return call.eg.IsContains(c) && !c.IsPreviousLocation(LOCATION_SZONE);
}

static Query shatranga(Player tp) {
  return Own(tp, LOCATION_EXTRA).Where([](Card c) {
    return c.IsCode(CARD_ANGELECHY_SHATRANGA) && !c.IsForbidden();
  });
}

static bool pltg(const Call& call) {
  return !call.IsProbe() || (call.Handler().IsContinuousSpell() &&
                             Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
                             Duel::IsExistingMatchingCard(shatranga(call.tp)));
}

static void plop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  Card card = step::SelectOne(call.tp, HINTMSG_TOFIELD, shatranga(call.tp));
  if (card) angelechy::PlaceAsContinuousSpell(call.Handler(), call.tp, card);
}

static bool protects(Effect e, Card card) {
  return card != e.GetHandler() && card.IsSetCard(SET_ANGELECHY);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 0})
      .SetTarget(bantg)
      .SetOperation(step::BanishTargets)
      .Register();

  OptionalTrigger(c, LOCATION_STZONE, EVENT_MOVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(plcon)
      .SetTarget(pltg)
      .SetOperation(plop)
      .Register();

  FieldEffect(c, LOCATION_STZONE, EFFECT_INDESTRUCTABLE_EFFECT)
      .SetTargetRange(LOCATION_ONFIELD, LOCATION_ONFIELD)
      .SetTarget(protects)
      .SetValue(aux::indoval)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_ANGELECHY_SHATRANGA},
          .listed_series = {SET_ANGELECHY}};
}

}  // namespace c28904860
