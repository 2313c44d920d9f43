// Activated from the hand as a Pendulum Scale; that turn, once per turn by name, it can place 1
// Dark Contract Continuous Spell or Trap from your Deck face-up in your Spell & Trap Zone. If
// another DDD or Dark Contract card you controlled face-up is destroyed while this card is in your
// Extra Deck: you can Special Summon this card, then you can destroy 1 card on the field. If this
// card is destroyed in the Monster Zone: you can place it in your Pendulum Zone. Each once per turn
// by name.
#include "families/dd.h"

namespace c20715411 {

constexpr Passcode id = 20715411;

static bool activated_this_turn(const Call& call) { return call.Handler().HasFlagEffect(id); }

static Query contracts(Player tp) {
  return Own(tp, LOCATION_DECK).Where([tp](Card c) { return dd::IsPlaceableContract(c, tp); });
}

static bool has_spell_zone(Player tp) { return Duel::GetLocationCount(tp, LOCATION_SZONE) > 0; }

static bool pltg(const Call& call) {
  return has_spell_zone(call.tp) && Duel::IsExistingMatchingCard(contracts(call.tp));
}

static void plop(const Call& call) {
  if (!has_spell_zone(call.tp)) return;
  if (Card card = step::SelectOne(call.tp, HINTMSG_TOFIELD, contracts(call.tp))) {
    dd::Place(card, call.tp, LOCATION_SZONE);
  }
}

static bool was_family(Card c, Player tp) {
  return c.IsPreviousControler(tp) && c.IsPreviousLocation(LOCATION_ONFIELD) &&
         c.IsPreviousPosition(POS_FACEUP) && !c.IsPreviousCodeOnField(id) &&
         c.IsPreviousSetCard({SET_DDD, SET_DARK_CONTRACT});
}

static bool spcon(const Call& call) {
  return !call.eg.IsContains(call.Handler()) &&
         call.eg.IsExists([&call](Card c) { return was_family(c, call.tp); });
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return Duel::GetLocationCountFromEx(call.tp, {}, c) > 0 &&
           c.IsCanBeSpecialSummoned(call.e, call.tp);
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(c));
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, CardsFrom(1, PLAYER_EITHER, LOCATION_ONFIELD));
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SpecialSummon(c, call.tp, {.position = POS_FACEUP}) == 0) return;
  Query cards = Both(LOCATION_ONFIELD);
  if (!Duel::IsExistingMatchingCard(cards) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 3))) {
    return;
  }
  Card card = step::SelectOne(call.tp, HINTMSG_DESTROY, cards);
  if (!card) return;
  Duel::HintSelection(card);
  Duel::BreakEffect();
  Duel::Destroy(card, REASON_EFFECT);
}

static bool pzcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_MZONE); }

static bool pztg(const Call& call) { return Duel::CheckPendulumZones(call.tp); }

static void pzop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) dd::Place(c, call.tp, LOCATION_PZONE);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c, false);
  Pendulum::AddRecordedActivation(c, id, RESET_PHASE | PHASE_END);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(activated_this_turn)
      .SetTarget(pltg)
      .SetOperation(plop)
      .Register();

  OptionalTrigger(c, LOCATION_EXTRA, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 2})
      .SetCondition(pzcon)
      .SetTarget(pztg)
      .SetOperation(pzop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_DARK_CONTRACT, SET_DDD}};
}

}  // namespace c20715411
