// Your WATER monsters cannot be destroyed by battle with a monster that is not WATER. Your
// Aquaactress monsters are unaffected by your opponent's monster effects. If this card is sent from
// the field to the Graveyard: you can target 1 Aqua monster in your Graveyard; Special Summon it,
// and you cannot Special Summon monsters, except Aqua monsters, for the rest of this turn.
#include "families/aquaactress.h"

namespace c29047353 {

constexpr Passcode id = 29047353;

static bool battleval(Effect, Card opposing) { return opposing.IsAttributeExcept(ATTRIBUTE_WATER); }

static bool immuneval(Effect e, Effect applying) {
  return applying.GetOwnerPlayer() == e.GetHandlerPlayer().Opponent() && applying.IsMonsterEffect();
}

static bool spcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static bool spfilter(Card c) { return c.IsRace(RACE_AQUA); }

static bool sptg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_GRAVE).Where(spfilter).Where(step::Summonable(call));
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, monsters);
}

static void spop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SpecialSummon(tc, call.tp);
  step::LockSpecialSummons(
      call, [](Card c) { return !c.IsRace(RACE_AQUA); }, aux::Stringid(id, 1));
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction([](Card m) { return m.IsAttribute(ATTRIBUTE_WATER); }))
      .SetValue(battleval)
      .Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_IMMUNE_EFFECT)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(aquaactress::IsMember))
      .SetValue(immuneval)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_AQUAACTRESS}};
}

}  // namespace c29047353
