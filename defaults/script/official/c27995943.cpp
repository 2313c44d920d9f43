// If this card is Normal or Special Summoned: you can pay 500 LP; look at the top card of your
// Deck, then either place it on the bottom of the Deck, or add it to your hand and skip your next
// Draw Phase. Once per turn.
#include "card_script.h"

namespace c27995943 {

constexpr Passcode id = 27995943;

static bool target(const Call& call) {
  return !call.IsProbe() || Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) > 0;
}

static void skip_next_draw(const Call& call) {
  int count = Duel::IsTurnPlayer(call.tp) && Duel::IsPhase(PHASE_DRAW) ? 2 : 1;
  PlayerEffect(call.Handler(), EFFECT_SKIP_DP, Side::You)
      .SetReset(RESET_PHASE | PHASE_DRAW | RESET_SELF_TURN, count)
      .RegisterFor(call.tp);
}

static void operation(const Call& call) {
  Card top = Duel::GetDecktopGroup(call.tp, 1).GetFirst();
  if (!top) return;
  Duel::ConfirmCards(call.tp, top);
  int choice = Duel::SelectEffect(
      call.tp, {{true, aux::Stringid(id, 1)}, {top.IsAbleToHand(), aux::Stringid(id, 2)}});
  if (choice == 1) {
    Duel::MoveSequence(top, SEQ_DECKBOTTOM);
  } else if (choice == 2) {
    Duel::DisableShuffleCheck();
    step::AddToHand(call.tp, top);
    Duel::ShuffleHand(call.tp);
    skip_next_draw(call);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCost(Cost::PayLP(500))
      .SetTarget(target)
      .SetOperation(operation)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27995943
