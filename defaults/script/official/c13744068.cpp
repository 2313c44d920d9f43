// Target 1 or 2 face-up monsters you control, including a Fiend: Special Summon this card from your
// hand, and if you do, destroy them. Once per turn. Then this card can target as many face-up
// monsters your opponent controls as were destroyed: it gains their combined original ATK until the
// End Phase of your next turn.
#include "card_script.h"

namespace c13744068 {

// The two effects are linked by a private event. The hand effect summons this card, destroys its
// targets and raises kDestroyedThem on the card with the number destroyed as the event value. The
// trigger reads that number back as call.ev to set how many targets it takes. A failed summon or
// an empty destruction raises nothing, so the trigger does not see a count of zero.
constexpr Passcode id = 13744068;
constexpr EventCode kDestroyedThem = EVENT_CUSTOM + id;

// Judges the selection as a whole: a Fiend with a Warrior passes, two Warriors do not.
static Verdict holds_fiend(const Group& picked) {
  return picked.IsExists([](Card c) { return c.IsRace(RACE_FIEND); });
}

static Group candidates(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where([e = call.e](Card c) {
    return c.IsFaceup() && c.IsCanBeEffectTarget(e);
  }));
}

static bool sptg(const Call& call) {
  // The Fiend rule binds the group, so a single card is not accepted here on its own.
  if (call.chkc) return false;
  Card c = call.Handler();
  Group pool = candidates(call);
  if (call.IsProbe()) {
    // Room is needed beforehand because the summon comes before the destruction that would free
    // the targets' zones.
    return step::HasRoom(call.tp) && c.IsCanBeSpecialSummoned(call.e, call.tp) && !pool.empty() &&
           aux::CanSelectGroup(pool, {.min = 1, .max = 2, .check = holds_fiend});
  }
  Group picked = aux::SelectUnselectGroup(
      call.tp, pool,
      {.min = 1, .max = 2, .check = holds_fiend, .hint = HINTMSG_TARGET, .finish = holds_fiend});
  Duel::SetTargetCard(picked);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(c));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(picked));
  return true;
}

static void spop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsRelateToEffect(call.e) || Duel::SpecialSummon(c, call.tp) == 0) return;
  // Counts what was really destroyed, not what was targeted: two chosen but one destroyed gives an
  // event value of 1.
  int destroyed = Duel::Destroy(Duel::GetTargetCards(call.e), REASON_EFFECT);
  if (destroyed == 0) return;
  Duel::RaiseSingleEvent(c, {.code = kDestroyedThem,
                             .ep = call.tp,
                             .ev = destroyed,
                             .re = call.e,
                             .r = REASON_EFFECT,
                             .rp = call.tp});
}

static bool has_base_attack(Card c) { return c.IsFaceup() && c.GetBaseAttack() > 0; }

static bool atktg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(has_base_attack);
  // A lone card can be checked only when exactly one target is due.
  if (call.chkc) return call.ev == 1 && monsters.Matches(call.chkc);
  if (call.IsProbe()) {
    return call.Handler().IsRelateToEffect(call.e) && Duel::IsExistingTarget(monsters, call.ev);
  }
  Group chosen = step::Target(call.tp, HINTMSG_TARGET, monsters, call.ev, call.ev);
  Duel::SetOperationInfo(
      CATEGORY_ATKCHANGE,
      {.cards = call.Handler(), .count = 1, .param = chosen.GetSum(&Card::GetBaseAttack)});
  return true;
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  // The gain is summed again from targets still present and face-up, so it can be lower than the
  // amount declared.
  Group still = Duel::GetTargetCards(call.e).Filter(&Card::IsFaceup);
  if (still.empty()) return;
  // Counts End Phases: on your own turn this one, the opponent's and your next make 3; on the
  // opponent's turn, theirs and yours make 2.
  int turns = Duel::IsTurnPlayer(call.tp) ? 3 : 2;
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue(still.GetSum(&Card::GetBaseAttack))
      .SetReset(RESETS_STANDARD_DISABLE_PHASE_END, turns)
      .Register();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, kDestroyedThem)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13744068
