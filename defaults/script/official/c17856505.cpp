// 2 Level 6 Zombies. While you control the named Trap, the opponent's monster effects cannot target
// your Zombies. If Special Summoned: add that Trap, or a card that mentions it, from the Deck to
// the hand. Detach 1 material and target up to 2 cards on the field: return them to the hand. Each
// once per turn by name.
#include "card_script.h"

namespace c17856505 {

constexpr Passcode id = 17856505;

static bool is_the_trap(Card c) { return c.IsCode(CARD_CALL_OF_THE_HAUNTED); }

static bool guardcon(Effect e) {
  Query cards = Own(e.GetHandlerPlayer(), LOCATION_ONFIELD);
  return Duel::IsExistingMatchingCard(cards.Where(aux::FaceupFilter(is_the_trap)));
}

static bool guardval(Effect e, Effect targeting) {
  return targeting.GetHandlerPlayer() == e.GetHandlerPlayer().Opponent() &&
         targeting.IsMonsterEffect();
}

static Query searchable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return (is_the_trap(c) || c.ListsCode(CARD_CALL_OF_THE_HAUNTED)) && c.IsAbleToHand();
  });
}

static void searchop(const Call& call) {
  Group chosen = step::Select(call.tp, HINTMSG_ATOHAND, searchable(call));
  if (Duel::SendtoHand(chosen, REASON_EFFECT) > 0) Duel::ConfirmCards(call.Opponent(), chosen);
}

static bool thtg(const Call& call) {
  Query cards = Both(LOCATION_ONFIELD).Where(&Card::IsAbleToHand);
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND, cards, 1, 2);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.filter = material::OfRace(RACE_ZOMBIE), .level = 6, .count = 2});

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition(guardcon)
      .SetTarget([](Effect, Card monster) { return monster.IsRace(RACE_ZOMBIE); })
      .SetValue(guardval)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 0})
      .Does(action::Search(searchable, action::Chosen::kForNoPlayer))
      .SetOperation(searchop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_CALL_OF_THE_HAUNTED}};
}

}  // namespace c17856505
