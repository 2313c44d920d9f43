// When this card is activated: you can target 1 of your banished Mekk-Knight monsters or World
// Legacy cards; add it to your hand. Negate the Trap effects that your opponent activates in the
// columns of Mekk-Knight monsters you control.
#include "card_script.h"

namespace c2930675 {

constexpr Passcode id = 2930675;

static bool recoverable(Card c) {
  return c.IsFaceup() && c.IsAbleToHand() &&
         ((c.IsSetCard(SET_MEKK_KNIGHT) && c.IsMonster()) || c.IsSetCard(SET_WORLD_LEGACY));
}

static Query recovered(const Call& call) {
  return Own(call.tp, LOCATION_REMOVED).Where(recoverable);
}

static void recover(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoHand(tc, REASON_EFFECT);
}

static bool target(const Call& call) {
  if (call.chkc) return recovered(call).Matches(call.chkc);
  if (call.IsProbe()) return true;
  if (Duel::IsExistingTarget(recovered(call)) && Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    call.e.SetCategory(CATEGORY_TOHAND);
    call.e.SetProperty(EFFECT_FLAG_CARD_TARGET);
    call.e.SetOperation(recover);
    Group target = step::Target(call.tp, HINTMSG_ATOHAND, recovered(call));
    Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(target));
  } else {
    call.e.SetCategory(CATEGORY_NONE);
    call.e.SetProperty(EFFECT_FLAG_NONE);
    call.e.SetOperation({});
  }
  return true;
}

// The Spell & Trap Zone of its activating player in which the Trap's card stands, or stood.
static bool negcon(const Call& call) {
  if (call.rp != call.Opponent() || !call.re.IsTrapEffect()) return false;
  LinkInfo link = Duel::GetChainInfo(call.ev);
  Player p = link.triggering.controler;
  Location location = link.triggering.location;
  int sequence = link.triggering.sequence;
  Card rc = call.re.GetHandler();
  if (call.re.IsHasType(EFFECT_TYPE_ACTIVATE) &&
      (!(location & LOCATION_SZONE) || rc.GetControler() != p)) {
    if (rc.IsLocation(LOCATION_SZONE) && rc.IsControler(p)) {
      sequence = rc.GetSequence();
      location = LOCATION_SZONE;
    } else {
      sequence = rc.GetPreviousSequence();
      location = rc.GetPreviousLocation();
    }
  }
  if (!(location & LOCATION_SZONE)) return false;
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([sequence, p](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_MEKK_KNIGHT) && c.IsMonster() &&
           c.IsColumn(sequence, p, LOCATION_SZONE);
  }));
}

static void negop(const Call& call) { Duel::NegateEffect(call.ev); }

static void initial_effect(Card c) {
  Activation(c).SetTarget(target).Register();

  Watcher(c, LOCATION_SZONE, EVENT_CHAIN_SOLVING)
      .SetCondition(negcon)
      .SetOperation(negop)
      .Register();

  aux::DoubleSnareValidity(c, LOCATION_SZONE);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_MEKK_KNIGHT, SET_WORLD_LEGACY}};
}

}  // namespace c2930675
