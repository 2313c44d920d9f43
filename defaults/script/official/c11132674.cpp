// 2 or more Level 8 monsters, or 1 face-up Springans Xyz monster you control (once per turn for
// each player). While this card has material: you can add 1 Springans or Therion card from your
// Deck to your hand. When material is detached from a monster on the field: you can target 1 card
// on the field; destroy it or return it to the hand. You can use each effect of this card's name
// once per turn.
#include "families/springans.h"

namespace c11132674 {

constexpr Passcode id = 11132674;

static bool ovfilter(Card c, const AsMaterial& as) {
  return c.IsFaceup() && c.IsSetCard(SET_SPRINGANS, as) && c.IsType(TYPE_XYZ, as);
}

// The other way is each player's once a turn, whichever copy it summons.
static bool ovop(const Call& call) {
  if (call.IsProbe()) return !Duel::HasFlagEffect(call.tp, id);
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
  return true;
}

static bool has_material(const Call& call) { return call.Handler().GetOverlayCount() > 0; }

static bool searchable(Card c) { return c.IsSetCard({SET_SPRINGANS, SET_THERION}); }

static bool not_lost(const Call& call) { return (call.r & REASON_LOST_TARGET) == 0; }

static Query anything(const Call&) { return Both(LOCATION_ONFIELD); }

static bool rmtg(const Call& call) {
  if (call.chkc) return anything(call).Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(anything(call));
  Group target = step::Target(call.tp, HINTMSG_TARGET, anything(call));
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, TheCards(target));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, TheCards(target));
  return true;
}

static void rmop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  int choice = Duel::SelectEffect(
      call.tp, {{true, aux::Stringid(id, 3)}, {tc.IsAbleToHand(), aux::Stringid(id, 4)}});
  if (choice == 1) {
    Duel::Destroy(tc, REASON_EFFECT);
  } else if (choice == 2) {
    Duel::SendtoHand(tc, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 8,
                        .count = 2,
                        .max = Xyz::InfiniteMats,
                        .alternative = ovfilter,
                        .description = aux::Stringid(id, 0),
                        .cost = ovop});
  Duel::EnableGlobalFlag(GLOBALFLAG_DETACH_EVENT);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(Yours(LOCATION_DECK, searchable), action::Chosen::kForNoPlayer))
      .SetCountLimit(1, {id, 0})
      .SetCondition(has_material)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_DETACH_MATERIAL)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(not_lost)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_SPRINGANS, SET_THERION}};
}

}  // namespace c11132674
