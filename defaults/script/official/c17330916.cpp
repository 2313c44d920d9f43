// Pendulum Effect: while you have no other Performapal card in your Pendulum Zone, this card's
// Pendulum Scales become 4. You can add 1 Level 4 or lower Performapal card from your Deck to your
// hand; you can use this effect only once per turn, and only in a turn you activated this card.
// Monster Effect: you can discard this card, then reveal 1 Level 2 or higher Performapal or
// Odd-Eyes monster in your hand; the Levels of the monsters in your hand with its name are lowered
// by 1 until the End Phase. You can use this effect only once per turn.
#include "families/performapal.h"

namespace c17330916 {

constexpr Passcode id = 17330916;

static bool alone_in_zones(Effect e) {
  Card c = e.GetHandler();
  return !Duel::IsExistingMatchingCard(
      Own(c.GetControler(), LOCATION_PZONE).Where(performapal::Is).Except(c));
}

static Query revealable(const Call& call) {
  return Own(call.tp, LOCATION_HAND)
      .Where(
          [](Card c) { return c.IsMonster() && performapal::IsOrOddEyes(c) && c.IsLevelAbove(2); })
      .Except(call.Handler());
}

static bool lvtg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(revealable(call));
}

static void lvop(const Call& call) {
  Card shown = step::SelectOne(call.tp, HINTMSG_CONFIRM, revealable(call));
  if (!shown) return;
  Duel::ConfirmCards(call.Opponent(), shown);
  Duel::ShuffleHand(call.tp);
  Passcode name = shown.GetCode();
  for (Card c : Duel::GetFieldGroup(call.tp, LOCATION_HAND)) {
    if (!c.IsCode(name)) continue;
    // It stays lowered as the monster is summoned from the hand.
    step::Give(call.Handler(), c, EFFECT_UPDATE_LEVEL, -1,
               RESET_EVENT | (RESETS_STANDARD_PHASE_END & ~RESET_TOFIELD));
  }
}

static bool recorded(const Call& call) { return call.Handler().HasFlagEffect(id); }

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c, false);
  Pendulum::AddRecordedActivation(c, id, RESET_PHASE | PHASE_END);

  SingleEffect(c, EFFECT_CHANGE_LSCALE)
      .WhileIn(LOCATION_PZONE)
      .SetCondition(alone_in_zones)
      .SetValue(4)
      .RegisterWithClones({EFFECT_CHANGE_RSCALE});

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCost(Cost::SelfDiscard)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();

  Ignition(c, LOCATION_PZONE)
      .Does(action::Search(
          Yours(LOCATION_DECK, [](Card t) { return performapal::Is(t) && t.IsLevelBelow(4); })))
      .SetCountLimit(1, id)
      .SetCondition(recorded)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_PERFORMAPAL, SET_ODD_EYES}};
}

}  // namespace c17330916
