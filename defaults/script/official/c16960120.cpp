// If this card is Normal or Special Summoned: you can add 1 Dragonmaid monster other than this
// card's name from your Deck to your hand, then send 1 Dragonmaid monster from your hand to the
// Graveyard (once per turn by name). At the start of the Battle Phase: you can return this card to
// the hand, and if you do, Special Summon 1 Level 8 Dragonmaid from your hand or Graveyard (once
// per turn by name).
#include "card_script.h"
#include "families/dragonmaid.h"

namespace c16960120 {

constexpr Passcode id = 16960120;

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return dragonmaid::IsDragonmaidMonster(c) && !c.IsCode(id) && c.IsAbleToHand();
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searched(call));
  return step::Declare(call, CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

static void operation(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, searched(call));
  if (!card || Duel::SendtoHand(card, REASON_EFFECT) == 0) return;
  Duel::ConfirmCards(call.Opponent(), card);
  Duel::ShuffleHand(call.tp);
  Duel::BreakEffect();
  Group sent =
      step::Select(call.tp, HINTMSG_TOGRAVE,
                   Own(call.tp, LOCATION_HAND).Where(dragonmaid::IsDragonmaidMonster), 1, 1);
  Duel::SendtoGrave(sent, REASON_EFFECT);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_HANDES)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(operation)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  dragonmaid::AddExchange(c, id,
                          {.phase = PHASE_BATTLE_START,
                           .level = [](Card b) { return b.IsLevel(8); },
                           .from = LOCATION_HAND | LOCATION_GRAVE});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {},
          .listed_series = {SET_DRAGONMAID}};
}

}  // namespace c16960120
