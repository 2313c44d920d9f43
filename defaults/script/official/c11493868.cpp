// Once per turn: you can target 1 Melodious monster you control; it gains 800 ATK until your next
// Standby Phase. You can send this face-up card to the Graveyard; Fusion Summon 1 Melodious Fusion
// Monster from your Extra Deck, using monsters on the field as material.
#include "families/melodious.h"

namespace c11493868 {

constexpr Passcode id = 11493868;

static bool atktg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(melodious::IsFaceupMonster);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Group target = step::Target(call.tp, HINTMSG_FACEUP, monsters);
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE, {.cards = target, .count = 1, .param = 800});
  return true;
}

static void atkop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, 800,
             RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_STANDBY | RESET_SELF_TURN);
}

static const Fusion::Options& fusion() {
  static const Fusion::Options options = {.fusfilter = melodious::Is,
                                          .matfilter = Fusion::OnFieldMat()};
  return options;
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCost(Cost::SelfToGrave)
      .Does(Fusion::Summon(fusion()))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MELODIOUS}};
}

}  // namespace c11493868
