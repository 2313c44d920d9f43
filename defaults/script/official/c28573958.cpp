// You can banish 1 The Agent card from your Graveyard, then target 1 LIGHT Fairy monster you
// control; it gains 800 ATK until the end of this turn. While CARD_SANCTUARY_SKY is on the field,
// you can discard 1 Fairy monster, then target 1 of your banished LIGHT Fairy monsters; Special
// Summon it. You can use each of these effects of this card only once per turn.
#include "card_script.h"

namespace c28573958 {

constexpr Passcode id = 28573958;

static bool is_light_fairy(Card c) {
  return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsRace(RACE_FAIRY);
}

static bool atktg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Own(call.tp, LOCATION_MZONE).Where(is_light_fairy));
}

static void atkop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, 800, RESETS_STANDARD_PHASE_END,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static bool sanctuary(Player) {
  return Duel::IsExistingMatchingCard(Both(LOCATION_ONFIELD).Where([](Card c) {
           return c.IsFaceup() && c.IsCode(CARD_SANCTUARY_SKY);
         })) ||
         Duel::IsEnvironment(CARD_SANCTUARY_SKY);
}

static bool spcon(const Call& call) { return sanctuary(call.tp); }

static bool sptg(const Call& call) {
  Query fairies = Own(call.tp, LOCATION_REMOVED)
                      .Where([](Card c) { return is_light_fairy(c) && c.IsMonster(); })
                      .Where(step::Summonable(call));
  if (call.IsProbe()) return step::CanTargetWithRoom(call, fairies);
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, fairies);
}

static void spop(const Call& call) {
  if (!sanctuary(call.Handler().GetControler())) return;
  step::SummonTarget(call);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(
          Cost::Banish(Yours(LOCATION_GRAVE, [](Card c) { return c.IsSetCard(SET_THE_AGENT); })))
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(spcon)
      .SetCost(Cost::Discard([](Card c) { return c.IsRace(RACE_FAIRY); }))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_SANCTUARY_SKY},
          .listed_series = {SET_THE_AGENT}};
}

}  // namespace c28573958
