// Must be properly summoned before it can be Special Summoned otherwise. Any damage you take is
// halved. While you control a Link Monster, your opponent's monsters cannot target your other
// monsters for attacks, and your opponent cannot target them with card effects. This card gains
// 1000 ATK during damage calculation against a Link Monster. If this card you control is destroyed
// by your opponent's card effect: you can add 1 Cyberse monster from your Deck to your hand.
#include "card_script.h"

namespace c24731391 {

constexpr Passcode id = 24731391;

static int halved(Effect, Effect, int amount) { return amount / 2; }

static bool with_link(Effect e) {
  return Duel::IsExistingMatchingCard(
      Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where(&Card::IsLinkMonster));
}

static bool others(Effect e, Card c) { return c != e.GetHandler(); }

static bool atkcon(Effect e) {
  if (!Duel::IsPhase(PHASE_DAMAGE_CAL)) return false;
  Card target = e.GetHandler().GetBattleTarget();
  return target && target.IsLinkMonster();
}

static bool thcon(const Call& call) {
  return call.Handler().IsReason(REASON_EFFECT) && call.rp == call.Opponent() &&
         call.Handler().IsPreviousControler(call.tp);
}

static bool thfilter(Card c) { return c.IsMonster() && c.IsRace(RACE_CYBERSE); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CHANGE_DAMAGE, Side::You).SetValue(halved).Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(with_link)
      .SetValue(others)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_SET_AVAILABLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition(with_link)
      .SetTarget(others)
      .SetValue(aux::tgoval)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).SetCondition(atkcon).SetValue(1000).Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter)))
      .SetCategory(CATEGORY_TOHAND)
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(thcon)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {34767865}}; }

}  // namespace c24731391
