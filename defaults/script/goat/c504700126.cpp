// Unaffected by your opponent's Spell effects. During your Standby Phase, after this card inflicted
// battle damage to your opponent by a direct attack: you can send this card to the Graveyard;
// Special Summon the next stage of its line from your hand or Deck. If there is none, show your
// hand and Deck.
#include "families/goat_lv.h"

namespace c504700126 {

constexpr Passcode id = 504700126;
constexpr Passcode kNext = 37267041;

// Lasts into your next turn.
static void markop(const Call& call) {
  if (call.ep != call.tp && !Duel::GetAttackTarget()) {
    call.Handler().RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END | RESET_SELF_TURN,
                                      {.reset_count = 2});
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
