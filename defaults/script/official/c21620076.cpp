// Has another card's name while in the Monster Zone. Once per turn: target up to 2 other Zombies
// you control; this turn they are Level 2 and can be Synchro Material only for a Zombie.
#include "card_script.h"

namespace c21620076 {

constexpr Passcode id = 21620076;
constexpr Passcode kNameOnField = 33420078;

static bool lvfilter(Card c) {
  return c.IsFaceup() && c.IsRace(RACE_ZOMBIE) && c.GetLevel() > 0 && !c.IsLevel(2);
}

static bool lvtg(const Call& call) {
  Query zombies = Own(call.tp, LOCATION_MZONE).Where(lvfilter);
  // This card cannot be selected, but another effect can make it the target.
  if (!call.chkc) zombies = zombies.Except(call.Handler());
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, zombies, 1, 2);
}

static bool synlimit(Effect, Card synchro) { return synchro && !synchro.IsRace(RACE_ZOMBIE); }

static void lvop(const Call& call) {
  Card c = call.Handler();
  for (Card tc : Duel::GetTargetCards(call.e).Filter(&Card::IsFaceup)) {
    step::Give(c, tc, EFFECT_CHANGE_LEVEL, 2, RESETS_STANDARD_PHASE_END);
    step::Give(c, tc, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL, synlimit, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CHANGE_CODE).WhileIn(LOCATION_MZONE).SetValue(kNameOnField).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21620076
