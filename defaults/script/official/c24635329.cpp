// FLIP: you can Special Summon 1 Shaddoll monster from your hand in face-up or face-down Defense
// Position. If this card is sent to the Graveyard by a card effect: you can send 1 Shaddoll monster
// from your hand to the Graveyard; monsters you control gain ATK and DEF equal to its original
// Level x 100 until the end of this turn. You can use only 1 effect of this card's name per turn,
// and only once that turn.
#include "families/shaddoll.h"

namespace c24635329 {

constexpr Passcode id = 24635329;

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(shaddoll::SummonableInDefense(call));
}

static bool sptg(const Call& call) { return step::FindToSummon(call, summoned(call)); }

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp) || !call.Handler().IsRelateToEffect(call.e)) return;
  if (Card m = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned(call))) {
    shaddoll::SummonInDefense(call, m);
  }
}

static Query fuel(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card m) {
    return shaddoll::IsMonster(m) && m.IsAbleToGrave();
  });
}

static bool atktg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOGRAVE, fuel(call));
}

static void atkop(const Call& call) {
  Card m = step::SelectOne(call.tp, HINTMSG_TOGRAVE, fuel(call));
  if (!m || Duel::SendtoGrave(m, REASON_EFFECT) == 0 || !m.IsLocation(LOCATION_GRAVE)) return;
  int boost = m.GetOriginalLevel() * 100;
  for (Code code : {EFFECT_UPDATE_ATTACK, EFFECT_UPDATE_DEFENSE}) {
    FieldEffect(call.Handler(), code)
        .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
        .SetValue(boost)
        .SetReset(RESET_PHASE | PHASE_END)
        .RegisterFor(call.tp);
  }
}

static void initial_effect(Card c) {
  OptionalFlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  shaddoll::SentByEffect(c, id)
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SHADDOLL}};
}

}  // namespace c24635329
