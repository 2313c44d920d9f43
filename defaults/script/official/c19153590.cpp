// You can send 1 other Dragon from your hand to the Graveyard that is WIND or Level 7 or higher;
// Special Summon this card from your hand. You can send 1 Armed Dragon monster other than this
// card's name from your hand or Deck to the Graveyard, then target 1 face-up monster you control;
// it gains ATK equal to the sent monster's Level x 300 until the end of this turn, and this turn
// only the first of your monsters to declare an attack can attack. You can use each effect of this
// card's name once per turn.
#include "card_script.h"

namespace c19153590 {

constexpr Passcode id = 19153590;

static Query fodder(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Except(call.Handler()).Where([](Card c) {
    return c.IsRace(RACE_DRAGON) && (c.IsAttribute(ATTRIBUTE_WIND) || c.IsLevelAbove(7));
  });
}

static Query armed(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where([](Card c) {
    return c.IsMonster() && c.IsSetCard(SET_ARMED_DRAGON) && !c.IsCode(id);
  });
}

static bool atkcost(const Call& call) {
  Query sendable = armed(call).Where(&Card::IsAbleToGraveAsCost);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(sendable);
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sendable);
  Duel::SendtoGrave(sent, REASON_COST);
  call.e.SetLabel(sent.GetLevel() * 300);
  return true;
}

static bool atktg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, monsters);
}

static bool lockcon(Effect e) { return e.GetLabel() != 0; }

static bool locktg(Effect e, Card c) { return c.GetFieldID() != e.GetLabel(); }

static void note_attacker(const Call& call) {
  call.e.GetLabelObject<Effect>().SetLabel(call.eg.GetFirst().GetFieldID());
}

static void atkop(const Call& call) {
  Card target = step::FaceupTarget(call);
  if (target && target.IsControler(call.tp)) {
    target.UpdateAttack(call.e.GetLabel(), RESETS_STANDARD_PHASE_END, call.Handler());
  }
  Effect lock = FieldEffect(call.Handler(), EFFECT_CANNOT_ATTACK_ANNOUNCE)
                    .SetDescription(aux::Stringid(id, 2))
                    .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_CLIENT_HINT)
                    .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
                    .SetReset(RESET_PHASE | PHASE_END)
                    .SetLabel(0)
                    .SetCondition(lockcon)
                    .SetTarget(locktg)
                    .RegisterFor(call.tp);
  DuelWatcher(call.Handler(), EVENT_ATTACK_ANNOUNCE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetReset(RESET_PHASE | PHASE_END)
      .SetLabelObject(lock)
      .SetOperation(note_attacker)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::ToGrave(fodder))
      .Does(action::SummonSelf())
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(atkcost)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ARMED_DRAGON}};
}

}  // namespace c19153590
