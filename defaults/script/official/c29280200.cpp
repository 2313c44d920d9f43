// If this card is Normal or Special Summoned: you can add 1 Vanquish Soul Spell or Trap from your
// Deck to your hand. Once per turn (Quick Effect): you can reveal 1 DARK monster in your hand;
// 1 face-up monster your opponent controls loses 500 ATK and DEF; or reveal DARK and EARTH
// monsters in your hand; return the monster on the field with the lowest DEF to the hand. You can
// activate only 1 effect of cards of this name per chain.
#include "families/vanquish_soul.h"

namespace c29280200 {

constexpr Passcode id = 29280200;

static bool searched(Card c) { return vanquish_soul::Is(c) && c.IsSpellTrap(); }

static Query weakened(Player tp) { return Opposing(tp, LOCATION_MZONE).Where(&Card::IsFaceup); }

static bool can_weaken(Player tp) {
  return Duel::IsExistingMatchingCard(vanquish_soul::Unrevealed(tp, ATTRIBUTE_DARK)) &&
         Duel::IsExistingMatchingCard(weakened(tp)) &&
         (!Duel::IsDamageStep() || !Duel::IsDamageCalculated());
}

static bool can_return(Player tp) {
  return Duel::IsExistingMatchingCard(
             Both(LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && c.IsAbleToHand(); })) &&
         vanquish_soul::CanRevealBoth(tp, ATTRIBUTE_DARK, ATTRIBUTE_EARTH) && !Duel::IsDamageStep();
}

static bool target(const Call& call) {
  bool weaken = can_weaken(call.tp), bounce = can_return(call.tp);
  if (call.IsProbe()) return weaken || bounce;
  int option =
      Duel::SelectEffect(call.tp, {{weaken, aux::Stringid(id, 2)}, {bounce, aux::Stringid(id, 3)}});
  call.e.SetLabel(option);
  if (option == 1) {
    vanquish_soul::RevealOne(call.tp, ATTRIBUTE_DARK);
    call.e.SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE);
  } else {
    vanquish_soul::RevealBoth(call.tp, ATTRIBUTE_DARK, ATTRIBUTE_EARTH);
    call.e.SetCategory(CATEGORY_TOHAND);
    Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_EITHER, LOCATION_MZONE));
  }
  return true;
}

static void weaken(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_ATKDEF, weakened(call.tp));
  if (!monster) return;
  Duel::HintSelection(monster);
  Card c = call.Handler();
  monster.UpdateAttack(-500, RESET_EVENT | RESETS_STANDARD, c);
  monster.UpdateDefense(-500, RESET_EVENT | RESETS_STANDARD, c);
}

static void bounce(const Call& call) {
  Group lowest = Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where([](Card c) {
                   return c.IsFaceup() && c.IsDefenseAbove(0);
                 }))
                     .GetMinGroup(&Card::GetDefense)
                     .cards;
  if (lowest.empty()) return;
  Card monster = lowest.GetFirst();
  if (lowest.size() > 1) {
    monster = step::SelectOne(call.tp, HINTMSG_RTOHAND, lowest.Filter(&Card::IsAbleToHand));
    if (!monster) return;
  }
  Duel::HintSelection(monster);
  Duel::SendtoHand(monster, REASON_EFFECT);
}

static void operation(const Call& call) {
  if (call.e.GetLabel() == 1) {
    weaken(call);
  } else {
    bounce(call);
  }
}

static void initial_effect(Card c) {
  vanquish_soul::AddSummonSearch(c, id, searched);

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP,
                     TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E | TIMING_DAMAGE_STEP)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::HardOncePerChain(id))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VANQUISH_SOUL}};
}

}  // namespace c29280200
