// Once per turn: you can banish 1 or 2 Spells from your Graveyard; this card gains 300 ATK for each
// card banished, until the end of your opponent's next turn.
#include "card_script.h"

namespace c504700078 {

constexpr Passcode id = 504700078;

static Query spells(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsSpell() && c.IsAbleToRemove();
  });
}

static bool atktg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(spells(call));
}

static void atkop(const Call& call) {
  Group chosen = step::Select(call.tp, HINTMSG_REMOVE, spells(call), 1, 2);
  int banished = Duel::Remove(chosen, POS_FACEUP, REASON_EFFECT);
  Card c = step::FaceupSelf(call);
  if (banished == 0 || !c) return;
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue(300 * banished)
      .SetReset(RESET_EVENT | RESETS_STANDARD_DISABLE | RESET_PHASE | PHASE_END, 2)
      .Register();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700078
