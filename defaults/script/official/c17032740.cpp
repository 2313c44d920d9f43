// NEOS + the listed LIGHT NEO-SPACIAN + the listed DARK NEO-SPACIAN
// Must first be Special Summoned from the Extra Deck by shuffling the above cards you control into
// the Deck. Once per turn, during your Main Phase 1: you can toss a coin 3 times; 3 Heads: destroy
// all monsters your opponent controls. 2 Heads: negate the effects of all face-up monsters your
// opponent currently controls, until the end of this turn. 1 Head: return all monsters you control
// to the hand. During the End Phase: shuffle this card into the Extra Deck, then change all face-up
// monsters on the field to face-down Defense Position.
#include "families/hero.h"

namespace c17032740 {

constexpr Passcode id = 17032740;

static void declare_position(const Call&) {
  Duel::SetOperationInfo(CATEGORY_POSITION,
                         {.count = 1, .player = PLAYER_ALL, .param = POS_FACEDOWN_DEFENSE});
}

static void turn_all_facedown(const Call&) {
  Duel::ChangePosition(Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(&Card::IsFaceup)),
                       POS_FACEDOWN_DEFENSE);
}

static bool coincon(const Call&) { return Duel::GetCurrentPhase() == PHASE_MAIN1; }

static bool cointg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_COIN, Amount(call.tp, 3));
  return true;
}

static void coinop(const Call& call) {
  Card c = call.Handler();
  switch (Duel::CountHeads(Duel::TossCoin(call.tp, 3))) {
    case 3:
      Duel::Destroy(Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE)), REASON_EFFECT);
      break;
    case 2:
      for (Card monster :
           Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup))) {
        step::NegateMonster(c, monster, RESETS_STANDARD_PHASE_END);
      }
      break;
    case 1:
      Duel::SendtoHand(
          Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(&Card::IsAbleToHand)),
          REASON_EFFECT);
      break;
    default:
      break;
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {CARD_NEOS, 43237273, 17732278});
  hero::AddNeosContactProc(c);
  aux::EnableNeosReturn(c, {.category = CATEGORY_POSITION | CATEGORY_SET,
                            .declare = declare_position,
                            .then = turn_all_facedown});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_COIN | CATEGORY_DESTROY | CATEGORY_TOHAND)
      .SetCountLimit(1)
      .SetCondition(coincon)
      .SetTarget(cointg)
      .SetOperation(coinop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_NEOS},
          .toss_coin = true,
          .material_setcode = {SET_HERO, SET_ELEMENTAL_HERO, SET_NEOS, SET_NEO_SPACIAN}};
}

}  // namespace c17032740
