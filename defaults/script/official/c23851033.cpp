// If this card is Special Summoned: you can return all Spells and Traps your opponent controls to
// the hand, and your opponent cannot respond (once per turn by name). While this card is in the
// Monster Zone, your opponent must pay 500 LP to activate a card or effect.
#include "card_script.h"

namespace c23851033 {

constexpr Passcode id = 23851033;
constexpr Passcode kRitual = 16494704;

static Query returned(const Call& call) {
  return Opposing(call.tp, LOCATION_ONFIELD).Where([](Card s) {
    return s.IsSpellTrap() && s.IsAbleToHand();
  });
}

static bool only_theirs(Effect, Player responding, Player limiting) {
  return responding == limiting;
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returned(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(Duel::GetMatchingGroup(returned(call))));
  Duel::SetChainLimit(only_theirs);
  return true;
}

static void thop(const Call& call) {
  Group cards = Duel::GetMatchingGroup(returned(call));
  if (!cards.empty()) Duel::SendtoHand(cards, REASON_EFFECT);
}

// Every copy in a Monster Zone puts one marker on the opponent, and each copy's toll asks for all.
static bool tollcost(Effect, Effect, Player tp) {
  int copies = static_cast<int>(Duel::GetPlayerEffect(tp, Code(id)).size());
  return Duel::CheckLPCost(tp, copies * 500);
}

static void tollop(const Call& call) { Duel::PayLPCost(call.tp, 500); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_ACTIVATE_COST, Side::Opponent)
      .SetCost(tollcost)
      .SetOperation(tollop)
      .Register();
  PlayerEffect(c, LOCATION_MZONE, Code(id), Side::Opponent).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kRitual}}; }

}  // namespace c23851033
