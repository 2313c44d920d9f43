// Unaffected by your opponent's Spell effects. During your Standby Phase, after this card inflicted
// battle damage to your opponent by a direct attack: you can send this card to the Graveyard;
// Special Summon the next stage of its line from your hand or Deck. If there is none, show your
// hand and Deck.
#include "families/goat_lv.h"

namespace c504700126 {

constexpr Passcode id = 504700126;
constexpr Passcode kNext = 37267041;

// Lasts through your next Standby Phase that is played, whether or not the card levels up there;
// one that is skipped, or lies in a turn skipped whole, hands it on.
static void markop(const Call& call) {
  if (call.ep != call.tp && !Duel::GetAttackTarget()) {
    call.Handler().RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_PHASE |
                                              PHASE_STANDBY | RESET_SELF_TURN | RESET_PLAYED);
  }
}

static bool spcon(const Call& call) {
  return Duel::IsTurnPlayer(call.tp) && goat_lv::Marked(call, id);
}

static void initial_effect(Card c) {
  goat_lv::AddSpellImmunity(c, /*opposing_only=*/true);
  Watcher(c, EVENT_BATTLE_DAMAGE).SetOperation(markop).Register();
  goat_lv::AddLevelUp(c, id, {.next = kNext, .condition = spcon});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNext},
          .LVnum = 5,
          .LVset = Archetype{0xe7}};
}

}  // namespace c504700126
