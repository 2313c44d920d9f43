// You can target 1 non-Tuner Potan monster you control; it becomes a Tuner until the end of the
// next turn. If a monster is Synchro Summoned, except this card: you can Special Summon 1 Potan
// monster from your hand or Deck. You can only use each effect of this card's name once per turn.
#include "card_script.h"

namespace c16001119 {

constexpr Passcode id = 16001119;

static bool potan(Card c) { return c.IsSetCard(SET_POTAN) && c.IsMonster(); }

static bool tunertg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && potan(c) && !c.IsType(TYPE_TUNER);
  });
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  step::Target(call.tp, HINTMSG_FACEUP, monsters);
  return true;
}

static void tunerop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  SingleEffect(call.Handler(), EFFECT_ADD_TYPE)
      .SetValue(TYPE_TUNER)
      .SetReset(RESETS_STANDARD_PHASE_END, 2)
      .RegisterOn(tc);
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return !call.eg.IsContains(c) &&
         call.eg.IsExists([](Card m) { return m.IsSummonType(SUMMON_TYPE_SYNCHRO); });
}

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where([summonable = step::Summonable(call)](Card c) { return potan(c) && summonable(c); });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, summoned(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void spop(const Call& call) { step::SummonOne(call, summoned(call)); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(tunertg)
      .SetOperation(tunerop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_POTAN}}; }

}  // namespace c16001119
