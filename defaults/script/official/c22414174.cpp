// Activate only while a Synchro Monster is on the field: draw 1 card. Then, if there are 3 or more
// Synchro Monsters on the field, you can draw 1 more card. You can activate only 1 card of this
// name per turn.
#include "card_script.h"

namespace c22414174 {

constexpr Passcode id = 22414174;

static bool synchro(Card c) { return c.IsFaceup() && c.IsType(TYPE_SYNCHRO); }

static bool condition(const Call&) {
  return Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Where(synchro));
}

static void activate(const Call&) {
  LinkInfo link = Duel::GetChainInfo();
  Player p = link.target_player;
  if (Duel::Draw(p, link.target_param, REASON_EFFECT) < 1) return;
  if (Duel::GetMatchingGroupCount(Both(LOCATION_MZONE).Where(synchro)) >= 3 &&
      Duel::IsPlayerCanDraw(p, 1) && Duel::SelectYesNo(p, aux::Stringid(id, 1))) {
    Duel::BreakEffect();
    Duel::Draw(p, 1, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .Does(action::Draw(1))
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22414174
