// This card is used to Ritual Summon a Nekroz Ritual Monster. You must also Tribute monsters from
// your hand or field, and/or banish Nekroz monsters from your Graveyard, whose total Levels equal
// the Level of the Ritual Monster you Ritual Summon. You can activate this card only once per turn.
// While you control no monsters: you can banish this card and 1 Nekroz monster from your field or
// Graveyard; add 1 Nekroz Spell from your Deck to your hand.
#include "families/nekroz.h"

namespace c14735698 {

constexpr Passcode id = 14735698;

static bool ritual(Card c) { return nekroz::Is(c) && c.IsRitualMonster(); }

static Group graveyard(const Call& call) {
  if (Duel::IsPlayerAffectedByEffect(call.tp, CARD_SPIRIT_ELIMINATION)) return {};
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return nekroz::Is(c) && c.IsMonster() && c.HasLevel() && c.IsAbleToRemove();
  }));
}

static void declare(const Call& call) {
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.tp, LOCATION_GRAVE));
}

static bool thcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0;
}

static bool thcost(const Call& call) {
  Card c = call.Handler();
  Query banished = nekroz::Banishable(call.tp, &Card::IsMonster);
  if (call.IsProbe()) return c.IsAbleToRemoveAsCost() && Duel::IsExistingMatchingCard(banished);
  Card card = step::SelectOne(call.tp, HINTMSG_REMOVE, banished);
  Duel::Remove(card + c, POS_FACEUP, REASON_COST);
  return true;
}

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return nekroz::Is(c) && c.IsSpell() && c.IsAbleToHand();
  });
}

static void initial_effect(Card c) {
  Ritual::CreateProc(
      c, {.lvtype = RITPROC_EQUAL, .filter = ritual, .extrafil = graveyard, .extratg = declare})
      .SetCountLimit(1, id)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(thcon)
      .SetCost(thcost)
      .Does(action::Search(searched))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NEKROZ}};
}

}  // namespace c14735698
