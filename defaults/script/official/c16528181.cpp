// Horus monsters you control cannot be destroyed by card effects that do not target them. Four
// times per turn: you can send 1 card from your hand to the Graveyard; send 1 Horus monster from
// your Deck to the Graveyard. Once per turn, at the start of the Damage Step, if your Horus monster
// battles an opponent's monster: you can send that opponent's monster to the Graveyard.
#include "card_script.h"

namespace c16528181 {

constexpr Passcode id = 16528181;

static bool horus(Card c) { return c.IsSetCard(SET_HORUS); }

// Saved unless the resolving link targets the monster.
static bool untargeted(Effect, Effect re, Player, Card c) {
  if (!re.IsHasProperty(EFFECT_FLAG_CARD_TARGET)) return true;
  Group targets = Duel::GetChainInfo(0).target_cards;
  return !targets.IsContains(c);
}

static bool tgcost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(
        Own(call.tp, LOCATION_HAND).Where(&Card::IsAbleToGraveAsCost));
  }
  Duel::DiscardHand(call.tp, &Card::IsAbleToGraveAsCost, 1, 1, REASON_COST);
  return true;
}

static bool horus_monster(Card c) { return horus(c) && c.IsMonster(); }

static bool battlecon(const Call& call) {
  Card mine = Duel::GetBattleMonster(call.tp);
  Card theirs = Duel::GetBattleMonster(call.Opponent());
  return mine && theirs && mine.IsFaceup() && horus(mine);
}

static bool battletg(const Call& call) {
  Card theirs = Duel::GetBattleMonster(call.Opponent());
  if (call.IsProbe()) return theirs && theirs.IsAbleToGrave();
  call.e.SetLabelObject(theirs);
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(theirs, call.tp));
  return true;
}

static void battleop(const Call& call) {
  Card theirs = call.e.GetLabelObject<Card>();
  if (theirs && theirs.IsRelateToBattle() && theirs.IsControler(call.Opponent())) {
    Duel::SendtoGrave(theirs, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_INDESTRUCTABLE_EFFECT)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(horus))
      .SetValue(untargeted)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SendToGrave(Yours(LOCATION_DECK, horus_monster)))
      .SetCountLimit(4, id)
      .SetCost(tgcost)
      .Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1)
      .SetCondition(battlecon)
      .SetTarget(battletg)
      .SetOperation(battleop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_HORUS}}; }

}  // namespace c16528181
