// Ritual Summon 1 Ritual Monster from your hand or Graveyard by Tributing Machine monsters whose
// total ATK equals or exceeds its ATK. You can target 1 Drytron monster you control with 1000 or
// more ATK: it loses 1000 ATK until the end of your opponent's next turn, and if it does, add this
// card from your Graveyard to your hand (once per turn by name).
#include "card_script.h"
#include "families/drytron.h"

namespace c22398665 {

constexpr Passcode id = 22398665;

static bool thtg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return drytron::IsFaceupDrytronMonster(c) && c.GetAttack() >= 1000;
  });
  if (call.chkc) return monsters.Matches(call.chkc);
  if (call.IsProbe()) return call.Handler().IsAbleToHand() && step::CanTarget(call, monsters);
  step::Target(call.tp, HINTMSG_FACEUP, monsters);
  return step::Declare(call, CATEGORY_TOHAND, TheCards(call.Handler()));
}

static void thop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  int change = tc.UpdateAttack(-1000, RESETS_STANDARD_PHASE_END | RESET_OPPO_TURN, c);
  if (change == -1000 && step::RelatedSelf(call)) Duel::SendtoHand(c, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ritual::AddProcGreater(c, drytron::ByAttack(&Card::IsRitualMonster))
      .SetDescription(aux::Stringid(id, 0));

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRYTRON}};
}

}  // namespace c22398665
