// If you control another face-up Ninja monster: you can activate this effect; the monsters you
// control that are named as the card it names can attack directly this turn, then return Spells and
// Traps your opponent controls to the hand, as many as the face-up Ninja monsters you control. Once
// per turn.
#include "card_script.h"

namespace c22512406 {

constexpr Passcode id = 22512406;
constexpr Passcode kNamed = 10236520;

static bool IsFaceupNinja(Card c) { return c.IsFaceup() && c.IsSetCard(SET_NINJA); }

static int NinjaCount(Player tp) {
  return Duel::GetMatchingGroupCount(Own(tp, LOCATION_MZONE).Where(IsFaceupNinja));
}

static Query returned(const Call& call) {
  return Opposing(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsSpellTrap() && c.IsAbleToHand();
  });
}

static bool thcon(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where([](Card c) { return IsFaceupNinja(c) && !c.IsCode(id); }));
}

static bool thtg(const Call& call) {
  int n = NinjaCount(call.tp);
  if (call.IsProbe()) return n > 0 && Duel::GetMatchingGroupCount(returned(call)) >= n;
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(n, call.Opponent(), LOCATION_ONFIELD));
  return true;
}

static void thop(const Call& call) {
  FieldEffect(call.Handler(), EFFECT_DIRECT_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction([](Card c) { return c.IsCode(kNamed); }))
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1));
  int n = NinjaCount(call.tp);
  if (n == 0 || Duel::GetMatchingGroupCount(returned(call)) < n) return;
  Group cards = step::Select(call.tp, HINTMSG_RTOHAND, returned(call), n);
  if (cards.empty()) return;
  Duel::HintSelection(cards);
  Duel::SendtoHand(cards, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id, kNamed},
          .listed_series = {SET_NINJA}};
}

}  // namespace c22512406
