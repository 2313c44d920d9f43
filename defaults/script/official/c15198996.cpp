// If a monster is Special Summoned face-up to your field: you can target it; Special Summon this
// card from your hand, and if you do, change that monster to face-down Defense Position. If this
// card is sent from the hand or field to the Graveyard: you can target 1 monster on the field;
// change it to face-down Defense Position, or face-up Attack Position. You can only use each effect
// of this card's name once per turn.
#include "card_script.h"

namespace c15198996 {

constexpr Passcode id = 15198996;

static Filter qualifies(const Call& call) {
  return [e = call.e, tp = call.tp](Card c) {
    return c.IsFaceup() && c.IsControler(tp) && c.IsLocation(LOCATION_MZONE) && c.IsCanTurnSet() &&
           c.IsCanBeEffectTarget(e);
  };
}

// Every summoned monster is kept as it arrived, those that do not qualify yet included: the
// target picks among them as they are then.
static bool spcon(const Call& call) {
  return call.eg.IsExists(qualifies(call)) &&
         step::KeepEventCards(call, [](Card c) { return c.IsLocation(LOCATION_MZONE); });
}

// The summoned monsters that have not moved since the summon, asked again as they are now: one
// that left the field and came back is no longer a card that the summon brought out.
static Group summoned(const Call& call) {
  return step::KeptEventCards(call, call.eg).Filter(qualifies(call));
}

static bool sptg(const Call& call) {
  if (call.chkc) return summoned(call).IsContains(call.chkc);
  if (call.IsProbe()) return step::CanSummonSelf(call) && !summoned(call).empty();
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_FACEUP);
  Group target = summoned(call).Select(call.tp);
  Duel::SetTargetCard(target);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  Duel::SetOperationInfo(
      CATEGORY_POSITION,
      {.cards = target, .count = 1, .param = static_cast<std::int64_t>(POS_FACEDOWN_DEFENSE)});
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SpecialSummon(c, call.tp) == 0) return;
  Card tc = step::FaceupTarget(call);
  if (tc) Duel::ChangePosition(tc, POS_FACEDOWN_DEFENSE);
}

static bool poscon(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_HAND | LOCATION_ONFIELD);
}

static bool postg(const Call& call) {
  Query monsters = Both(LOCATION_MZONE).Where([](Card c) {
    return c.IsCanTurnSet() || !c.IsPosition(POS_FACEUP_ATTACK);
  });
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Group target = step::Target(call.tp, HINTMSG_TARGET, monsters);
  Duel::SetOperationInfo(
      CATEGORY_POSITION,
      {.cards = target,
       .count = 1,
       .param = static_cast<std::int64_t>(POS_FACEUP_ATTACK | POS_FACEDOWN_DEFENSE)});
  return true;
}

static void posop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  Position allowed = POS_NONE;
  if (tc.IsFacedown() || tc.IsType(TYPE_TOKEN)) {
    allowed = POS_FACEUP_ATTACK;
  } else if (tc.IsPosition(POS_FACEUP_ATTACK)) {
    allowed = POS_FACEDOWN_DEFENSE;
  } else if (tc.IsPosition(POS_FACEUP_DEFENSE)) {
    allowed = POS_FACEUP_ATTACK | POS_FACEDOWN_DEFENSE;
  }
  if (allowed == POS_NONE) return;
  Position position = Duel::SelectPosition(call.tp, tc, allowed);
  if (position != POS_NONE) Duel::ChangePosition(tc, position);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_POSITION | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_POSITION | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(poscon)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15198996
