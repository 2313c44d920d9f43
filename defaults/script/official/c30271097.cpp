// Apply 1 of these effects: send 1 monster that mentions CARD_ALBAZ from your Extra Deck to the
// Graveyard, then target 1 face-up card on the field, except this card; destroy it. Or, while an
// Ecclesia monster is in your Monster Zone or Graveyard, target 1 monster in either Graveyard;
// Special Summon it to your field. You can only activate 1 card of this name per turn.
#include "families/branded.h"

namespace c30271097 {

// One activation offers two modes, and the picked mode travels in the chain data so that cost,
// target and activate agree on it. The cost picks the mode and pays for it, target sets the
// matching category and takes one target, and activate destroys or summons that card.
constexpr Passcode id = 30271097;
constexpr int kDestroy = 1;
constexpr int kRevive = 2;

// Zero means that no mode has been picked yet; target relies on this default.
struct Choice {
  int choice = 0;
};

static Query payable(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([](Card c) {
    return c.ListsCode(CARD_ALBAZ) && c.IsAbleToGraveAsCost();
  });
}

static Query faceups(const Call& call) {
  return Both(LOCATION_ONFIELD).Except(call.Handler()).Where(&Card::IsFaceup);
}

static Query revivable(const Call& call) {
  return Both(LOCATION_GRAVE).Where(step::Summonable(call));
}

// The payment comes before the targeting, so both a card to send and a card to target must exist
// beforehand.
static bool destroyopen(const Call& call) {
  return Duel::IsExistingMatchingCard(payable(call)) && Duel::IsExistingTarget(faceups(call));
}

static bool reviveopen(const Call& call) {
  auto ecclesia = [](Card c) { return c.IsSetCard(SET_ECCLESIA) && c.IsMonster() && c.IsFaceup(); };
  return step::HasRoom(call.tp) &&
         Duel::IsExistingMatchingCard(
             Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where(ecclesia)) &&
         Duel::IsExistingTarget(revivable(call));
}

// The order of the entries must match the constants, because the result is compared with them: the
// first entry stands for kDestroy (1), the second for kRevive (2).
static int choose(const Call& call) {
  return Duel::SelectEffect(call.tp, {{destroyopen(call), aux::Stringid(id, 1)},
                                      {reviveopen(call), aux::Stringid(id, 2)}});
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return destroyopen(call) || reviveopen(call);
  int mode = choose(call);
  call.e.GetChainData<Choice>().choice = mode;
  if (mode == kDestroy) {
    Duel::SendtoGrave(step::Select(call.tp, HINTMSG_TOGRAVE, payable(call)), REASON_COST);
  }
  return true;
}

static bool target(const Call& call) {
  // Here a single proposed card is tested against the mode already stored, and nothing is selected
  // or changed.
  if (call.chkc) {
    int mode = call.e.GetChainData<Choice>().choice;
    if (mode == kDestroy) return faceups(call).Accepts(call.chkc) && call.chkc->IsOnField();
    return call.chkc->IsLocation(LOCATION_GRAVE) && revivable(call).Accepts(call.chkc);
  }
  if (call.IsProbe()) return destroyopen(call) || reviveopen(call);
  Choice& stored = call.e.GetChainData<Choice>();
  // A stored zero means the cost didn't make the choice, so it is made here, and no Extra Deck
  // card is sent. Otherwise the player isn't asked twice.
  if (stored.choice == 0) stored.choice = choose(call);
  if (stored.choice == kDestroy) {
    // The category is set per mode because the registration gives none; it has to follow the
    // choice.
    call.e.SetCategory(CATEGORY_DESTROY);
    Group target = step::Target(call.tp, HINTMSG_DESTROY, faceups(call));
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  } else {
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
    Group target = step::Target(call.tp, HINTMSG_SPSUMMON, revivable(call));
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target));
  }
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  // A target that is no longer related to the effect ends the resolution in either mode, with no
  // other card taken in its place.
  if (!tc) return;
  if (call.e.GetChainData<Choice>().choice == kDestroy) {
    Duel::Destroy(tc, REASON_EFFECT);
  } else {
    Duel::SpecialSummon(tc, call.tp);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_END_PHASE,
                     TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_ALBAZ},
          .listed_series = {SET_BRANDED, SET_DOGMATIKA, SET_ECCLESIA}};
}

}  // namespace c30271097
