// Any card equipped to this card is destroyed.
#include "card_script.h"

namespace c504700182 {

constexpr Passcode id = 504700182;

static bool destg(const Call& call) {
  Card c = call.Handler();
  // One equip event can carry cards that went to other monsters, so only those whose equip target
  // is this card are kept.
  Group equipped = call.eg.Filter([c](Card card) { return card.GetEquipTarget() == c; });
  if (call.IsProbe()) return !equipped.empty();
  // Hands the group to desop, which destroys it without filtering the event again.
  call.e.SetLabelObject(equipped);
  return true;
}

static void desop(const Call& call) {
  Duel::Destroy(call.e.GetLabelObject<Group>(), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_EQUIP)
      .SetCategory(CATEGORY_DESTROY)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700182
