// If this card is Normal Summoned: look at 1 random card in the opponent's Extra Deck. If its ATK
// is 2000 or more, this card gains 1000 ATK; otherwise you gain Life Points equal to its ATK.
#include <algorithm>

#include "card_script.h"

namespace c21088856 {

constexpr Passcode id = 21088856;

static void operation(const Call& call) {
  Player opp = call.Opponent();
  Group extra = Duel::GetFieldGroup(opp, LOCATION_EXTRA);
  if (extra.empty()) return;
  Card seen = extra.RandomSelect(call.tp, 1).GetFirst();
  Duel::ConfirmCards(call.tp, seen);
  int attack = std::max(seen.GetAttack(), 0);
  if (attack >= 2000) {
    Card c = step::FaceupSelf(call);
    if (!c) return;
    step::Give(c, c, EFFECT_UPDATE_ATTACK, 1000, RESET_EVENT | RESETS_STANDARD_DISABLE);
  } else {
    Duel::Recover(call.tp, attack, REASON_EFFECT);
  }
  Duel::ShuffleExtra(opp);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21088856
