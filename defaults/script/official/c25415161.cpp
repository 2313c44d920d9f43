// When your opponent activates a card or effect: you can return 1 Springans Xyz monster you control
// to the Extra Deck; negate that effect, or Special Summon 1 Level 8 monster from your Graveyard.
// If a face-up Xyz monster you control leaves the field by a card effect: you can make all monsters
// your opponent controls lose 1000 ATK until the end of this turn. You can use each effect of this
// card's name once per turn.
#include "families/springans.h"

namespace c25415161 {

constexpr Passcode id = 25415161;

static bool by_opponent(const Call& call) { return call.rp == call.Opponent(); }

static Query returnable(const Call& call) {
  return springans::XyzMonsters(call).Where(&Card::IsAbleToExtra);
}

static Query level8(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsMonster() && c.IsLevel(8) && summonable(c);
  });
}

static bool can_revive(const Call& call, const Query& pool) {
  return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(pool);
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(returnable(call)) &&
           (Duel::IsChainDisablable(call.ev) || can_revive(call, level8(call)));
  }
  Duel::SetOperationInfo(CATEGORY_TOEXTRA, CardsFrom(1, PLAYER_0, LOCATION_MZONE));
  Duel::SetPossibleOperationInfo(CATEGORY_DISABLE, TheCards(call.eg));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  return true;
}

static void operation(const Call& call) {
  Card xyz = step::SelectOne(call.tp, HINTMSG_TODECK, springans::XyzMonsters(call));
  if (!xyz) return;
  Duel::HintSelection(xyz);
  if (Duel::SendtoDeck(xyz, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0 ||
      !xyz.IsLocation(LOCATION_EXTRA)) {
    return;
  }
  Query pool = step::GraveGuarded(call, level8(call));
  bool negate = Duel::IsChainDisablable(call.ev);
  bool revive = can_revive(call, pool);
  if (!negate && !revive) return;
  int choice =
      Duel::SelectEffect(call.tp, {{negate, aux::Stringid(id, 2)}, {revive, aux::Stringid(id, 3)}});
  Duel::BreakEffect();
  if (choice == 1) {
    Duel::NegateEffect(call.ev);
  } else {
    Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, pool);
    if (monster) Duel::SpecialSummon(monster, call.tp);
  }
}

static bool left_by_effect(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsType(TYPE_XYZ) && c.IsPreviousPosition(POS_FACEUP) &&
           c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousControler(tp) &&
           c.IsReason(REASON_EFFECT);
  });
}

static Query opposing(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
}

static bool atktg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(opposing(call));
  return step::Declare(call, CATEGORY_ATKCHANGE, TheCards(Duel::GetMatchingGroup(opposing(call))));
}

static void atkop(const Call& call) {
  for (Card monster : Duel::GetMatchingGroup(opposing(call))) {
    step::Give(call.Handler(), monster, EFFECT_UPDATE_ATTACK, -1000, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOEXTRA | CATEGORY_DISABLE | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCondition(by_opponent)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(left_by_effect)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SPRINGANS}};
}

}  // namespace c25415161
