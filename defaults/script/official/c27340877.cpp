// Target 1 face-down monster you control. Your opponent declares 2 Attributes, then you reveal the
// target. If it has a declared Attribute, your opponent draws 2 cards; otherwise, you draw 2 cards.
#include "card_script.h"

namespace c27340877 {

constexpr Passcode id = 27340877;

static bool facedown(Card c) { return c.IsFacedown() && c.GetRace() != RACE_NONE; }

static bool target(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(facedown);
  if (call.chkc) return monsters.Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(monsters);
  step::Target(call.tp, HINTMSG_FACEDOWN, monsters, 1);
  Player op = call.Opponent();
  Duel::Hint(HINT_SELECTMSG, op, HINTMSG_ATTRIBUTE);
  call.e.SetLabel(Duel::AnnounceAttribute(op, 2, ATTRIBUTE_ALL));
  return true;
}

static void activate(const Call& call) {
  Card monster = step::RelatedTarget(call);
  if (!monster || !monster.IsFacedown()) return;
  Duel::ConfirmCards(call.Opponent(), monster);
  Player drawer = monster.IsAttribute(call.e.GetLabel<Attribute>()) ? call.Opponent() : call.tp;
  Duel::Draw(drawer, 2, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27340877
