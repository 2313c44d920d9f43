// Pendulum Effect: if a Field Spell of the kingdom's name is on the field, or you control a FIRE
// Vaylantz monster: you can Special Summon this card into the Main Monster Zone of its column. Once
// per turn by name. Monster Effect: once per turn by name, you can target 1 Set card in a Spell &
// Trap Zone; it cannot be activated this turn. Once per turn by name, if this card moves to another
// Monster Zone: you can target 1 face-up monster in your opponent's Main Monster Zones; take
// control of it. It cannot attack nor activate its effects, and is also a Vaylantz card.
#include "families/vaylantz.h"

namespace c13291886 {

constexpr Passcode id = 13291886;

static bool spcon(const Call& call) {
  return Duel::IsEnvironment(CARD_VALIANTS_KOENIGWISSEN, PLAYER_ALL, LOCATION_FZONE) ||
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
           return vaylantz::IsFaceupMonster(c) && c.IsAttribute(ATTRIBUTE_FIRE);
         }));
}

static bool sealtg(const Call& call) {
  Query set =
      Both(LOCATION_SZONE).Where([](Card c) { return c.IsFacedown() && c.GetSequence() < 5; });
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, set);
}

static void sealop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || !tc.IsFacedown()) return;
  step::Give(call.Handler(), tc, EFFECT_CANNOT_TRIGGER, 1, RESETS_STANDARD_PHASE_END);
}

static bool ctltg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MMZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsControlerCanBeChanged();
  });
  return step::TargetAndDeclare(call, CATEGORY_CONTROL, HINTMSG_CONTROL, monsters);
}

static void ctlop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || tc.IsImmuneToEffect(call.e) || !tc.IsControler(call.Opponent()) ||
      !tc.IsControlerCanBeChanged() || Duel::GetControl(tc, call.tp) == 0) {
    return;
  }
  Card c = call.Handler();
  constexpr EffectFlag kHinted = EFFECT_FLAG_CLIENT_HINT | EFFECT_FLAG_CANNOT_DISABLE;
  SingleEffect(c, EFFECT_CANNOT_TRIGGER)
      .SetDescription(aux::SystemString(3302))
      .SetProperty(kHinted)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
  SingleEffect(c, EFFECT_CANNOT_ATTACK)
      .SetDescription(aux::SystemString(3206))
      .SetProperty(kHinted)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
  SingleEffect(c, EFFECT_ADD_SETCODE)
      .SetDescription(aux::Stringid(id, 3))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetValue(SET_VAYLANTZ)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);
  vaylantz::AddColumnSummon(c, id, spcon);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(sealtg)
      .SetOperation(sealop)
      .Register();

  vaylantz::MovedTrigger(c)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_CONTROL)
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 2})
      .SetTarget(ctltg)
      .SetOperation(ctlop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_VALIANTS_KOENIGWISSEN},
          .listed_series = {SET_VAYLANTZ}};
}

}  // namespace c13291886
