// Return 1 face-down card you control to the hand: Special Summon this card from your hand. Set 1
// Ashtra Spell or Trap from your Deck. During your opponent's turn, target 1 face-up monster: its
// Level becomes 1 higher or lower. Each once per turn.
#include "families/ashtra.h"

namespace c1710647 {

// Registers a summon procedure from the hand and two effects used from the Monster Zone, one that
// Sets a card from the Deck and one that shifts a Level. The procedure pays through returnable and
// reveal_and_return, while the two effects each pair a target check with an operation that chooses
// or rechecks its card at resolution. Each of the three has its own index under id, so using one
// does not spend another.
constexpr Passcode id = 1710647;

static bool returnable(Card c) {
  // The second test admits cards that would go to the Extra Deck instead of the hand.
  return c.IsFacedown() && (c.IsAbleToHandAsCost() || c.IsAbleToExtraAsCost());
}

static void reveal_and_return(const Call& call, const Group& picked) {
  // The opponent is shown the card before it moves, while it can still be told which face-down
  // card is leaving.
  Duel::ConfirmCards(call.Opponent(), picked);
  Duel::SendtoHand(picked, REASON_COST);
}

static bool setfilter(Card c) { return ashtra::IsMember(c) && c.IsSpellTrap() && c.IsSSetable(); }

static bool settg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_DECK).Where(setfilter));
  }
  Duel::SetOperationInfo(CATEGORY_SET, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void setop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_SET, Own(call.tp, LOCATION_DECK).Where(setfilter));
  if (card) Duel::SSet(call.tp, card);
}

static bool lvcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static bool lvtg(const Call& call) {
  // Monsters without a Level are left out, as lvop would have nothing to change.
  Query monsters = Both(LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && c.HasLevel(); });
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Group target = step::Target(call.tp, HINTMSG_TARGET, monsters);
  Duel::SetOperationInfo(CATEGORY_LVCHANGE, {.cards = target, .count = 1, .param = 1});
  return true;
}

static void lvop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  // Lowering is offered from Level 2 up, so a Level 1 monster can only be raised and never reaches
  // 0. Answer 1 is the first option and adds 1; answer 2 subtracts 1.
  int choice = Duel::SelectEffect(
      call.tp, {{true, aux::Stringid(id, 3)}, {tc.GetLevel() >= 2, aux::Stringid(id, 4)}});
  if (choice != 1 && choice != 2) return;
  // The reset has no phase part, so the change does not lapse at the end of the turn.
  step::Give(call.Handler(), tc, EFFECT_UPDATE_LEVEL, choice == 1 ? 1 : -1,
             RESET_EVENT | RESETS_STANDARD, EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  PaidProcedure(
      c, LOCATION_HAND,
      price::Picked(Yours(LOCATION_ONFIELD, returnable), HINTMSG_CONFIRM, reveal_and_return))
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {id, 0}, EFFECT_COUNT_CODE_OATH)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 2})
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCondition(lvcon)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ASHTRA}};
}

}  // namespace c1710647
