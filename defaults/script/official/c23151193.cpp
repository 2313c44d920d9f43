// You can banish 1 Spell and 1 Trap from your hand and/or Graveyard, except this card; Special
// Summon this card from your hand or Graveyard. (Quick Effect): you can pay half your LP, then
// target 1 card your opponent controls; destroy it, then, if another Diabell monster card is on
// the field, you can Special Summon 1 Illusion or Spellcaster Synchro Tuner from your Extra Deck.
// You can only use each effect of this card's name once per turn.
#include "families/azamina.h"

namespace c23151193 {

constexpr Passcode id = 23151193;

static bool spcost(const Call& call) {
  Group pool = Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Except(call.Handler()).Where([](Card c) {
        return c.IsSpellTrap() && c.IsAbleToRemoveAsCost();
      }));
  Pick pair = {.min = 2, .check = aux::dpcheck(&Card::GetMainCardType), .hint = HINTMSG_REMOVE};
  if (call.IsProbe()) return pool.size() >= 2 && aux::CanSelectGroup(pool, pair);
  Duel::Remove(aux::SelectUnselectGroup(call.tp, pool, pair), POS_FACEUP, REASON_COST);
  return true;
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, Opposing(call.tp, LOCATION_ONFIELD));
  Group target = step::Target(call.tp, HINTMSG_DESTROY, Opposing(call.tp, LOCATION_ONFIELD));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static Query synchro_tuners(const Call& call) {
  Effect e = call.e;
  Player tp = call.tp;
  return Own(tp, LOCATION_EXTRA).Where([e, tp](Card c) {
    return c.IsRace(RACE_ILLUSION | RACE_SPELLCASTER) && c.IsType(TYPE_TUNER) &&
           c.IsType(TYPE_SYNCHRO) && c.IsCanBeSpecialSummoned(e, tp) &&
           Duel::GetLocationCountFromEx(tp, {}, c) > 0;
  });
}

static void desop(const Call& call) {
  Card exception = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  Query diabell = Both(LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_DIABELL) && c.IsMonsterCard();
  });
  if (exception) diabell = diabell.Except(exception);
  if (!Duel::IsExistingMatchingCard(diabell) ||
      !Duel::IsExistingMatchingCard(synchro_tuners(call))) {
    return;
  }
  if (!Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) return;
  Card tuner = step::SelectOne(call.tp, HINTMSG_SPSUMMON, synchro_tuners(call));
  if (!tuner) return;
  Duel::BreakEffect();
  Duel::SpecialSummon(tuner, call.tp, {.position = POS_FACEUP});
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::PayHalfLP)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_SINFUL_SPOILS, SET_DIABELL}};
}

}  // namespace c23151193
