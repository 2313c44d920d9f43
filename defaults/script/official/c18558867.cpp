// Once per turn by name, during the Battle Phase, if an EARTH Warrior monster you controlled
// battled this turn: this card can attack directly this turn, and War Rock monsters you control
// gain 200 ATK until the end of your opponent's turn. Once per turn by name, if an EARTH Warrior
// monster you control is destroyed by battle: you can Special Summon this card from your hand or
// Graveyard, but banish it when it leaves the field.
#include "families/war_rock.h"

namespace c18558867 {

constexpr Passcode id = 18558867;

static void direct_attack(Card c) {
  SingleEffect(c, EFFECT_DIRECT_ATTACK)
      .SetDescription(aux::SystemString(3205))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_DISABLE_PHASE_END)
      .Register();
}

static bool spcon(const Call& call) {
  return call.eg.IsExists(
      [tp = call.tp](Card c) { return war_rock::IsEarthWarrior(c) && c.IsPreviousControler(tp); });
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return step::CanSummonSelf(call) && (c.IsLocation(LOCATION_HAND) || !call.eg.IsContains(c));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(c));
  return true;
}

static void spop(const Call& call) {
  if (step::SummonSelf(call)) step::BanishOnLeaving(call.Handler(), call.Handler());
}

static void initial_effect(Card c) {
  war_rock::AddBattledWatcher(c, id);

  war_rock::CreateBoost(c, id, direct_attack)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .Register();

  OptionalTrigger(c, LOCATION_HAND | LOCATION_GRAVE, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WAR_ROCK}};
}

}  // namespace c18558867
