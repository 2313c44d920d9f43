// If this card is Normal or Special Summoned: target 1 DD monster in your Graveyard and add it to
// your hand, or add 1 face-up DD Pendulum monster from your Extra Deck to your hand (once per turn
// by name).
#include "families/dd.h"

namespace c12822541 {

// Recovers a card from one of two sources, settled at activation. The target step stores the
// choice in the effect's label, and the operation reads it back to know whether to take the target
// or to pick a card then.
constexpr Passcode id = 12822541;
// The values match the order of the strings offered in thtg, so the answer is stored unchanged:
// picking the second gives 1, kFromExtra.
enum Option { kFromGrave = 0, kFromExtra = 1 };

static Query in_grave(Player tp) {
  return Own(tp, LOCATION_GRAVE).Where([](Card c) {
    return dd::IsDD(c) && c.IsMonster() && c.IsAbleToHand();
  });
}

static Query in_extra(Player tp) {
  return Own(tp, LOCATION_EXTRA).Where([](Card c) {
    return c.IsFaceup() && dd::IsDD(c) && c.IsType(TYPE_PENDULUM) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  // Only the Graveyard branch targets, so under the other label no card passes as a target.
  if (call.chkc) return call.e.GetLabel() == kFromGrave && in_grave(call.tp).Matches(call.chkc);
  bool grave = Duel::IsExistingTarget(in_grave(call.tp));
  bool extra = Duel::IsExistingMatchingCard(in_extra(call.tp));
  if (call.IsProbe()) return grave || extra;
  int option = kFromExtra;
  if (grave && extra) {
    option = Duel::SelectOption(call.tp, {aux::Stringid(id, 0), aux::Stringid(id, 1)});
  } else if (grave) {
    Duel::SelectOption(call.tp, {aux::Stringid(id, 0)});
    option = kFromGrave;
  } else {
    Duel::SelectOption(call.tp, {aux::Stringid(id, 1)});
  }
  call.e.SetLabel(option);
  if (option == kFromGrave) {
    // Both branches set the properties anew, because the effect keeps what an earlier activation
    // left, possibly without the targeting flag.
    call.e.SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY);
    Group target = step::Target(call.tp, HINTMSG_ATOHAND, in_grave(call.tp));
    Duel::SetOperationInfo(CATEGORY_TOHAND, {.cards = target, .count = 1, .param = LOCATION_GRAVE});
  } else {
    call.e.SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY);
    Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  }
  return true;
}

static void thop(const Call& call) {
  if (call.e.GetLabel() == kFromGrave) {
    if (Card tc = step::RelatedTarget(call)) Duel::SendtoHand(tc, REASON_EFFECT);
    return;
  }
  // The Extra Deck is searched again at resolution; if nothing qualifies by then, nothing is
  // added.
  if (Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, in_extra(call.tp))) {
    Duel::HintSelection(card);
    Duel::SendtoHand(card, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DD}}; }

}  // namespace c12822541
