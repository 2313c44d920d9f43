// Negate the effects of Spell Cards your opponent activates that target this card. During your
// Standby Phase, unless this card was summoned or flipped face-up this turn: you can send this card
// to the Graveyard; Special Summon the next stage of its line from your hand or Deck. If there is
// none, show your hand and Deck.
#include "families/goat_lv.h"

namespace c504700006 {

constexpr Passcode id = 504700006;
constexpr Passcode kNext = 74388798;

static void negop(const Call& call) {
  Card c = call.Handler();
  if (!call.re.GetHandler().IsSpell() || call.rp == call.tp ||
      !call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET)) {
    return;
  }
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  if (targets.IsContains(c)) Duel::NegateEffect(call.ev);
}

static void initial_effect(Card c) {
  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVING).SetOperation(negop).Register();
  goat_lv::AddArrivalMark(c, id);
  goat_lv::AddLevelUp(
      c, id, {.next = kNext, .condition = goat_lv::OwnTurnUnmarked(id), .complete_always = true});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNext},
          .LVnum = 3,
          .LVset = Archetype{0xe7}};
}

}  // namespace c504700006
