// When this card is activated: you can send 1 Fabled monster from your Deck to the Graveyard. Once
// per turn: you can discard 2 cards, then target 1 Fabled monster in your Graveyard; add it to your
// hand. A Fabled monster you control that attacks gains 200 ATK for each card your opponent has in
// hand more than you, during damage calculation only. You can activate only 1 card of this name
// per turn.
#include "families/fabled.h"

namespace c22555834 {

constexpr Passcode id = 22555834;

// Shared by every copy: set while a bonus has been given since the condition was last asked.
struct Latch {
  bool set = false;
};

static bool actg(const Call& call) {
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static bool tgfilter(Card c) { return fabled::IsMonster(c) && c.IsAbleToGrave(); }

static void activate(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Group pool = Duel::GetMatchingGroup(Own(call.tp, LOCATION_DECK).Where(tgfilter));
  if (pool.empty() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) return;
  Duel::SendtoGrave(step::SelectOne(call.tp, HINTMSG_TOGRAVE, pool), REASON_EFFECT);
}

static bool thfilter(Card c) { return fabled::IsMonster(c) && c.IsAbleToHand(); }

static bool thtg(const Call& call) {
  Query graves = Own(call.tp, LOCATION_GRAVE).Where(thfilter);
  if (call.chkc) return graves.Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(graves) &&
           Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(&Card::IsDiscardable), 2);
  }
  Group target = step::Target(call.tp, HINTMSG_ATOHAND, graves);
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(target));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void thop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  int discarded =
      Duel::DiscardHand(call.tp, &Card::IsDiscardable, 2, 2, REASON_EFFECT | REASON_DISCARD);
  Card tc = step::RelatedTarget(call);
  if (discarded == 0 || !tc) return;
  Duel::SendtoHand(tc, REASON_EFFECT, call.tp);
  Duel::ConfirmCards(call.Opponent(), tc);
}

// The monster attacked while it is still in the battle: back on the field as a new card, the attack
// has no target left.
static bool atkcon(Effect) {
  Duel::State<Latch>().set = false;
  return Duel::IsPhase(PHASE_DAMAGE_CAL) && static_cast<bool>(step::BattlingDefender());
}

// The attacker while it is still in the battle: back on the field as a new card, it is none.
static bool atktg(Effect, Card c) { return c == step::BattlingAttacker() && fabled::IsMember(c); }

static int atkval(Effect e, Card) {
  Player tp = e.GetHandlerPlayer();
  int own = Duel::GetFieldGroupCount(tp, LOCATION_HAND);
  int theirs = Duel::GetFieldGroupCount(tp.Opponent(), LOCATION_HAND);
  Latch& latch = Duel::State<Latch>();
  if (latch.set || (step::BattlingDefender() && own < theirs)) {
    latch.set = true;
    return (theirs - own) * 200;
  }
  return 0;
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(actg)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_HANDES | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  FieldEffect(c, LOCATION_FZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetValue(atkval)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FABLED}};
}

}  // namespace c22555834
