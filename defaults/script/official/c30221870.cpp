// Cannot be Special Summoned, except by an effect that ignores Summoning Conditions. During your
// opponent's turn: you can send 1 face-up Meklord monster you control to the Graveyard; Special
// Summon this card from your hand, ignoring its Summoning Conditions. You can use this effect of
// this card's name only once per turn. If this card is Special Summoned: you can target 1 face-up
// monster your opponent controls; it cannot attack this turn. When a card or effect is activated
// that would destroy a card on the field: you can Tribute this card; negate the activation, and if
// you do, destroy that card.
#include "families/meklord.h"

namespace c30221870 {

constexpr Passcode id = 30221870;

static bool spcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static Query paid(const Call& call) {
  bool room = Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0;
  return Own(call.tp, LOCATION_MZONE).Where([room](Card c) {
    return meklord::IsFaceupMonster(c) && c.IsAbleToGraveAsCost() && (room || c.GetSequence() < 5);
  });
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(paid(call));
  Card c = step::SelectOne(call.tp, HINTMSG_TOGRAVE, paid(call));
  Duel::SendtoGrave(c, REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsCanBeSpecialSummoned(
        call.e, call.tp, {.ignore_conditions = true, .ignore_revive_limit = true});
  }
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && Duel::SpecialSummon(c, call.tp, {.ignore_conditions = true}) > 0) {
    c.CompleteProcedure();
  }
}

static bool atktg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, monsters);
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  SingleEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
      .SetDescription(aux::SystemString(3206))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(tc);
}

// The answered link would destroy a card on the field, and is not a negation that answers a card's
// activation.
static bool negcon(const Call& call) {
  if (call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) || !Duel::IsChainNegatable(call.ev)) {
    return false;
  }
  if (call.re.IsHasCategory(CATEGORY_NEGATE) && call.ev > 1) {
    Effect before = Duel::GetChainInfo(call.ev - 1).triggering_effect;
    if (before && before.IsHasType(EFFECT_TYPE_ACTIVATE)) return false;
  }
  std::optional<OperationInfo> info = Duel::GetOperationInfo(call.ev, CATEGORY_DESTROY);
  if (!info || info->cards.empty()) return false;
  int on_field = info->cards.FilterCount(&Card::IsOnField);
  return info->count + on_field - info->cards.size() > 0;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::FALSE)
      .Register();

  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::NegateAndDestroy())
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(negcon)
      .SetCost(Cost::SelfTribute)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MEKLORD}};
}

}  // namespace c30221870
