// Once per turn by name, if this card is Normal or Special Summoned: add 1 Fur Hire Spell or Trap
// from your Deck to your hand. Once per turn, during either player's Main Phase, while you control
// a face-up Fur Hire monster: you can banish this card from your Graveyard, then target 1 other Fur
// Hire card in your Graveyard; add it to your hand, or Special Summon it if it is a monster.
#include "card_script.h"

namespace c28004531 {

constexpr Passcode id = 28004531;

static bool fur_hire(Card c) { return c.IsSetCard(SET_FUR_HIRE); }

static Query spell_traps(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return fur_hire(c) && c.IsSpellTrap() && c.IsAbleToHand();
  });
}

static bool recon(const Call& call) {
  return Duel::IsMainPhase() &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
           return c.IsFaceup() && fur_hire(c);
         }));
}

static bool retg(const Call& call) {
  Query cards = Own(call.tp, LOCATION_GRAVE)
                    .Where(fur_hire)
                    .Where(step::AbleToHandOrSummon(call))
                    .Except(call.Handler());
  if (call.chkc) return cards.Matches(call.chkc);
  if (call.IsProbe()) return step::CanTarget(call, cards);
  Card tc = step::Target(call.tp, HINTMSG_ATOHAND, cards).GetFirst();
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(tc, call.tp));
  OperationInfo from_grave = {.cards = tc, .count = 1, .player = call.tp, .param = LOCATION_GRAVE};
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, from_grave);
  if (tc.IsMonster()) Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, from_grave);
  return true;
}

static void reop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  if (!tc.IsMonster()) {
    Duel::SendtoHand(tc, REASON_EFFECT);
    return;
  }
  step::ToHandOrSummon(call, tc, aux::Stringid(id, 2));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Does(action::Search(spell_traps))
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END)
      .SetCountLimit(1, {id, 1})
      .SetCondition(recon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(retg)
      .SetOperation(reop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FUR_HIRE}};
}

}  // namespace c28004531
