// Must be Special Summoned from your hand by Tributing 1 Flower Cardian monster of another name.
// When it is Special Summoned: draw 1 card and show it; if it is a Flower Cardian monster, you can
// destroy 1 Spell or Trap your opponent controls, otherwise send it to the Graveyard.
#include "families/flower_cardian.h"

namespace c21772453 {

constexpr Passcode id = 21772453;

static bool tribute(Card c) { return flower_cardian::IsMember(c) && !c.IsCode(id); }

static bool drtg(const Call& call) {
  if (call.IsProbe()) return true;
  step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, CardsFrom(1, call.Opponent(), LOCATION_ONFIELD));
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void drop(const Call&) {
  flower_cardian::DrawAndJudge([](Player player, Card) {
    Query spell_traps = Own(player.Opponent(), LOCATION_ONFIELD).Where(&Card::IsSpellTrap);
    if (!Duel::IsExistingMatchingCard(spell_traps)) return;
    if (!Duel::SelectYesNo(player, aux::Stringid(id, 2))) return;
    Group chosen = step::Select(player, HINTMSG_DESTROY, spell_traps);
    if (chosen.empty()) return;
    Duel::HintSelection(chosen);
    Duel::BreakEffect();
    Duel::Destroy(chosen, REASON_EFFECT);
  });
}

static void initial_effect(Card c) {
  flower_cardian::AddTributeProcedure(c, id, tribute);

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DRAW | CATEGORY_DESTROY | CATEGORY_TOGRAVE)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_FLOWER_CARDIAN}};
}

}  // namespace c21772453
