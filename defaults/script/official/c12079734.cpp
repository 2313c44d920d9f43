// When this card destroys an opponent's monster by battle: you can activate 1 of these effects.
// Target 1 Union monster in your Graveyard that can be equipped to this card; equip it. Or target 1
// LIGHT Machine you control; shuffle it into the Deck, then draw 1 card.
#include "card_script.h"

namespace c12079734 {

constexpr Passcode id = 12079734;

enum Mode { kEquip, kReturn };

static Query unions(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([carrier = call.Handler()](Card c) {
    return c.IsType(TYPE_UNION) && c.CheckUnionTarget(carrier) && aux::CheckUnionEquip(c, carrier);
  });
}

static Query machines(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_MACHINE) && c.IsAttribute(ATTRIBUTE_LIGHT) &&
           c.IsAbleToDeck();
  });
}

static bool has_zone(Player tp) { return Duel::GetLocationCount(tp, LOCATION_SZONE) > 0; }

static bool target(const Call& call) {
  if (call.chkc) {
    return (call.e.GetLabel() == kEquip ? unions(call) : machines(call)).Matches(call.chkc);
  }
  bool can_equip = has_zone(call.tp) && Duel::IsExistingTarget(unions(call));
  bool can_return = Duel::IsExistingTarget(machines(call)) && Duel::IsPlayerCanDraw(call.tp, 1);
  // Once it has left the field, even to come back, this card destroyed nothing.
  if (call.IsProbe()) return call.Handler().IsRelateToBattle() && (can_equip || can_return);
  int choice = Duel::SelectEffect(
      call.tp, {{can_equip, aux::Stringid(id, 1)}, {can_return, aux::Stringid(id, 2)}});
  if (choice == 1) {
    call.e.SetLabel(kEquip).SetCategory(CATEGORY_EQUIP);
    return step::TargetAndDeclare(call, CATEGORY_LEAVE_GRAVE, HINTMSG_EQUIP, unions(call));
  }
  call.e.SetLabel(kReturn).SetCategory(CATEGORY_TODECK | CATEGORY_DRAW);
  step::TargetAndDeclare(call, CATEGORY_TODECK, HINTMSG_TODECK, machines(call));
  return step::Declare(call, CATEGORY_DRAW, Amount(call.tp, 1));
}

static void equip(const Call& call, Card tc) {
  Card c = step::FaceupSelf(call);
  if (c && has_zone(call.tp) && aux::CheckUnionEquip(tc, c) &&
      Duel::Equip(call.tp, tc, c, {.face_up = false})) {
    aux::SetUnionState(tc);
  }
}

static void return_and_draw(const Call& call, Card tc) {
  if (Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  if (!tc.IsLocation(LOCATION_DECK | LOCATION_EXTRA)) return;
  if (tc.IsLocation(LOCATION_DECK)) Duel::ShuffleDeck(call.tp);
  Duel::BreakEffect();
  Duel::Draw(call.tp, 1, REASON_EFFECT);
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  if (call.e.GetLabel() == kEquip) {
    equip(call, tc);
  } else {
    return_and_draw(call, tc);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(aux::bdocon)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12079734
