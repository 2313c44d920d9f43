// Elfnote Continuous Trap. While you have a card in your center Main Monster Zone, the opponent's
// monsters can attack only that one. Once per turn by name: send a monster from your hand or field
// to the Graveyard, target an Elfnote monster in your Graveyard whose original Attribute differs
// from it, and Special Summon it; then, if you control a Synchro Monster, you can negate the
// effects of a face-up card of the opponent until the end of the turn.
#include "families/elfnote.h"

namespace c24092792 {

constexpr Passcode id = 24092792;

static Filter revivable(const Call& call, Attribute sent) {
  return [call, sent](Card m) {
    return elfnote::IsElfnote(m) && !m.IsOriginalAttribute(sent) &&
           m.IsCanBeSpecialSummoned(call.e, call.tp);
  };
}

static Query fallen(const Call& call, Attribute sent) {
  return Own(call.tp, LOCATION_GRAVE).Where(revivable(call, sent));
}

static Query payable(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_MZONE).Where([call](Card m) {
    return m.IsMonster() && m.IsAbleToGraveAsCost() && Duel::GetMZoneCount(call.tp, m) > 0 &&
           Duel::IsExistingTarget(fallen(call, m.GetOriginalAttribute()));
  });
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(payable(call));
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, payable(call));
  call.e.SetLabel(sent.GetOriginalAttribute());
  Duel::SendtoGrave(sent, REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  Attribute sent = call.e.GetLabel<Attribute>();
  if (call.chkc) return fallen(call, sent).Matches(call.chkc);
  if (call.IsProbe()) return true;
  step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, fallen(call, sent), 1, 1,
                         call.tp);
  Duel::SetPossibleOperationInfo(CATEGORY_DISABLE, CardsFrom(1, call.Opponent(), LOCATION_ONFIELD));
  return true;
}

static void spop(const Call& call) {
  Card target = step::RelatedTarget(call);
  if (!target || Duel::SpecialSummon(target, call.tp) == 0) return;
  Query negatable = Opposing(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsNegatable();
  });
  bool synchro = Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card m) {
    return m.IsFaceup() && m.IsSynchroMonster();
  }));
  if (!synchro || !Duel::IsExistingMatchingCard(negatable) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    return;
  }
  Card card = step::SelectOne(call.tp, HINTMSG_NEGATE, negatable);
  if (!card) return;
  Duel::HintSelection(card);
  Duel::BreakEffect();
  card.NegateEffects(call.Handler(), RESETS_STANDARD_PHASE_END, true);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_MUST_ATTACK_MONSTER)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition([](Effect e) { return bool(elfnote::CenterMonster(e.GetHandlerPlayer())); })
      .SetValue([](Effect, Card target) { return target.IsSequence(elfnote::kCenter); })
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ELFNOTE}};
}

}  // namespace c24092792
