// Once per turn: you can equip 1 Inzektor monster from your hand or Graveyard to this card. While
// this card is equipped to a monster, that monster gains 500 ATK and 100 DEF, and its Level is
// increased by 2. While this card is equipped to a monster: you can send this card to the
// Graveyard, then target 1 face-up monster you control; increase its Level by 1 or 2.
#include "families/inzektor.h"

namespace c2461031 {

constexpr Passcode id = 2461031;

static bool lvcon(const Call& call) { return static_cast<bool>(call.Handler().GetEquipTarget()); }

static Query levelled(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && c.HasLevel(); });
}

static bool lvtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, levelled(call));
}

static void lvop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  int choice = Duel::SelectOption(call.tp, {aux::Stringid(id, 2), aux::Stringid(id, 3)});
  step::Give(call.Handler(), tc, EFFECT_UPDATE_LEVEL, choice + 1);
}

static void initial_effect(Card c) {
  inzektor::AddEquipFromHandOrGrave(c, id);

  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(500).Register();
  EquipEffect(c, EFFECT_UPDATE_DEFENSE).SetValue(100).Register();
  EquipEffect(c, EFFECT_UPDATE_LEVEL).SetValue(2).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(lvcon)
      .SetCost(Cost::SelfToGrave)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_INZEKTOR}};
}

}  // namespace c2461031
