// Target 1 face-up monster on the field: Special Summon 1 Neo-Spacian monster from your hand to its
// controller's field. The target gains ATK equal to the summoned monster's ATK while this card is
// on the field. When this card leaves the field, return that summoned monster to the hand.
#include "card_script.h"

namespace c14772491 {

// Ties this card to two monsters, the targeted one and the one summoned from the hand beside it.
// Resolution makes both card targets of this card, and the ATK gain and the return to the hand
// both depend on those links. The summoned monster reaches the leave-field watcher through label
// objects: the activation carries the watcher, which is given the monster.
constexpr Passcode id = 14772491;

// Counts zones on the side of the monster's controller, which may be the opponent's, with tp as
// the player using them.
static bool has_room_beside(Card c, Player tp) {
  return Duel::GetLocationCount(c.GetControler(), LOCATION_MZONE, {.user = tp}) > 0;
}

static Query partners(const Call& call, Player to) {
  return Own(call.tp, LOCATION_HAND)
      .Where([summonable = step::Summonable(call, {.to = to})](Card c) {
        return c.IsSetCard(SET_NEO_SPACIAN) && summonable(c);
      });
}

static bool target(const Call& call) {
  Query targets = Both(LOCATION_MZONE).Where([tp = call.tp](Card c) {
    return c.IsFaceup() && has_room_beside(c, tp);
  });
  if (call.chkc) return step::CanTarget(call, targets);
  if (call.IsProbe()) {
    return step::CanTarget(call, targets) && Duel::IsExistingMatchingCard(partners(call, call.tp));
  }
  step::Target(call.tp, HINTMSG_FACEUP, targets);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

// The owner is this card and the handler is the targeted monster; losing the link to either
// monster ends the gain.
static bool lends_attack(Effect e) {
  Card source = e.GetOwner();
  return source.IsHasCardTarget(e.GetHandler()) && source.IsHasCardTarget(e.GetLabelObject<Card>());
}

static void activate(const Call& call) {
  Card c = call.Handler();
  Card tc = step::FaceupTarget(call);
  if (!c.IsRelateToEffect(call.e) || !tc) return;
  Player controller = tc.GetControler();
  // Checked again because zones can fill between targeting and resolution.
  if (!has_room_beside(tc, call.tp)) return;
  Card partner = step::SelectOne(call.tp, HINTMSG_SPSUMMON, partners(call, controller));
  if (!partner) return;
  Duel::SpecialSummon(partner, call.tp, {.to = controller});
  c.SetCardTarget(tc);
  c.SetCardTarget(partner);
  call.e.GetLabelObject<Effect>().SetLabelObject(partner);
  // ATK is read once: a partner with 1900 gives 1900, whatever its own ATK becomes later.
  Effect gain = SingleEffect(c, EFFECT_UPDATE_ATTACK)
                    .SetProperty(EFFECT_FLAG_SINGLE_RANGE | EFFECT_FLAG_OWNER_RELATE)
                    .SetRange(LOCATION_MZONE)
                    .SetValue(partner.GetAttack())
                    .SetLabelObject(partner)
                    .SetReset(RESET_EVENT | RESETS_STANDARD)
                    .SetCondition(lends_attack);
  tc.RegisterEffect(gain, true);
}

// The label is still empty if activate stopped before summoning, so nothing returns then.
static bool retcon(const Call& call) {
  Card partner = call.e.GetLabelObject<Card>();
  return partner && partner.IsOnField() && call.Handler().IsHasCardTarget(partner);
}

static void retop(const Call& call) {
  Duel::SendtoHand(call.e.GetLabelObject<Card>(), REASON_EFFECT);
}

static void initial_effect(Card c) {
  // Built before the activation, which has to carry it as its label object.
  Effect take_back = Watcher(c, EVENT_LEAVE_FIELD).SetCondition(retcon).SetOperation(retop);
  Activation(c)
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetLabelObject(take_back)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
  take_back.Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NEO_SPACIAN}};
}

}  // namespace c14772491
