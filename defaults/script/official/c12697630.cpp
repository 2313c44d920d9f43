// You can Set this card as a Spell. If this Set card is destroyed in the opponent's turn and sent
// to the Graveyard: Special Summon it. If this card is Special Summoned in the opponent's turn:
// destroy 1 or 2 face-down cards you control. You can use this effect only once per turn.
#include "families/artifact.h"

namespace c12697630 {

constexpr Passcode id = 12697630;

static Query facedown(Player tp) { return Own(tp, LOCATION_ONFIELD).Where(&Card::IsFacedown); }

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  Group cards = Duel::GetMatchingGroup(facedown(call.tp));
  if (!cards.empty()) Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = cards, .count = 1});
  return true;
}

static void desop(const Call& call) {
  Group cards = Duel::GetMatchingGroup(facedown(call.tp));
  if (cards.empty()) return;
  Duel::Destroy(step::Select(call.tp, HINTMSG_DESTROY, cards, 1, 2), REASON_EFFECT);
}

static void initial_effect(Card c) {
  artifact::AddSetAsSpell(c, id);

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1, id)
      .SetCondition(artifact::InOpponentsTurn)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12697630
