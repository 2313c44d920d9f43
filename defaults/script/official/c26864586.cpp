// Target 2 face-up monsters you control with the same Type and Attribute but different Levels:
// until the end of the turn the second has the Level of the first.
#include "card_script.h"

namespace c26864586 {

constexpr Passcode id = 26864586;

static Query leveled(Player tp) {
  // Monsters without a Level, such as Xyz and Link Monsters, report 0 and drop out here.
  return Own(tp, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && c.GetLevel() > 0; });
}

static Query partners(Player tp, Card first) {
  return leveled(tp).Where([first](Card c) {
    // The Level test also keeps first from being its own partner.
    return c.GetLevel() != first.GetLevel() && c.IsRace(first.GetRace()) &&
           c.IsAttribute(first.GetAttribute());
  });
}

static bool target(const Call& call) {
  if (call.chkc) return false;
  // A card is offered first only if it has a partner, so the second selection has something to
  // pick.
  Query firsts = leveled(call.tp).Where(
      [tp = call.tp](Card c) { return Duel::IsExistingTarget(partners(tp, c)); });
  if (call.IsProbe()) return Duel::IsExistingTarget(firsts);
  Card first = step::Target(call.tp, HINTMSG_FACEUP, firsts).GetFirst();
  step::Target(call.tp, aux::Stringid(id, 0), partners(call.tp, first));
  // Remembers which target was picked first, as activate needs the order.
  call.e.SetLabelObject(first);
  return true;
}

static void activate(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e).Filter(&Card::IsFaceup);
  // With both targets still present, removing first leaves exactly the second.
  if (targets.size() < 2) return;
  Card first = call.e.GetLabelObject<Card>();
  Card second = (targets - first).GetFirst();
  // Levels may have changed since targeting. Picks of Level 4 then 6 make the second 4; if already
  // equal, nothing is registered.
  if (second.GetLevel() == first.GetLevel()) return;
  step::Give(call.Handler(), second, EFFECT_CHANGE_LEVEL, first.GetLevel(),
             RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26864586
