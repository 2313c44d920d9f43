// During the End Phase of the turn this card was Normal Summoned: you can Tribute it; excavate the
// top 5 cards of your Deck, and you can add 1 Spell or Trap among them to your hand. Send the rest
// to the Graveyard.
#include "card_script.h"

namespace c16404809 {

constexpr Passcode id = 16404809;

static void mark(const Call& call) {
  call.Handler().RegisterFlagEffect(
      id, RESET_EVENT | (RESETS_STANDARD & ~(RESET_TEMP_REMOVE | RESET_TURN_SET)) | RESET_PHASE |
              PHASE_END);
}

static bool condition(const Call& call) { return call.Handler().HasFlagEffect(id); }

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDiscardDeck(call.tp, 5);
  return true;
}

static bool thfilter(Card c) { return c.IsSpellTrap() && c.IsAbleToHand(); }

static void operation(const Call& call) {
  if (!Duel::IsPlayerCanDiscardDeck(call.tp, 5)) return;
  Duel::ConfirmDecktop(call.tp, 5);
  Group excavated = Duel::GetDecktopGroup(call.tp, 5);
  if (excavated.empty()) return;
  Duel::DisableShuffleCheck();
  if (excavated.IsExists(thfilter) && Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_ATOHAND);
    Card picked = excavated.FilterSelect(call.tp, thfilter, 1, 1).GetFirst();
    step::AddToHand(call.tp, picked);
    Duel::ShuffleHand(call.tp);
    excavated = excavated.RemoveCard(picked);
  }
  Duel::SendtoGrave(excavated, REASON_EFFECT | REASON_EXCAVATE);
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_SUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(mark)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_DECKDES)
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetCost(Cost::SelfTribute)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16404809
