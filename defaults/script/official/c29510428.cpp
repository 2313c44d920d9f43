// 2 Level 5 monsters. Detach 1 material and target a Level 5 monster in either Graveyard: Special
// Summon it to either field. If your face-up Level 5 monster leaves the field by battle or by the
// opponent's effect: add a Level 5 monster from the Deck to the hand, or Special Summon it. Each
// once per turn by name.
#include "card_script.h"

namespace c29510428 {

// Registers an Xyz monster with two effects that share one summon test, can_summon_to. The
// ignition effect checks both fields when it targets and again when it resolves, then lets the
// player pick among the fields still open. The trigger effect reads how each departed monster
// stood before it left, and uses a single Deck query for both its activation check and its final
// selection.
constexpr Passcode id = 29510428;

// Zones are counted on the receiving field, but call.tp stays the summoning player even when that
// field is the opponent's.
static bool can_summon_to(const Call& call, Card c, Player field) {
  return Duel::GetLocationCount(field, LOCATION_MZONE, {.user = call.tp}) > 0 &&
         c.IsCanBeSpecialSummoned(call.e, call.tp, {.to = field});
}

static bool sptg(const Call& call) {
  Query monsters = Both(LOCATION_GRAVE).Where([&call](Card c) {
    return c.IsLevel(5) &&
           (can_summon_to(call, c, call.tp) || can_summon_to(call, c, call.Opponent()));
  });
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, monsters);
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  // Zones may have filled since targeting, so both fields are tested again.
  bool yours = can_summon_to(call, tc, call.tp);
  bool theirs = can_summon_to(call, tc, call.Opponent());
  if (!yours && !theirs) return;
  // Options count from 1 in list order: 1 is the player's own field, 2 the opponent's.
  int option =
      Duel::SelectEffect(call.tp, {{yours, aux::Stringid(id, 2)}, {theirs, aux::Stringid(id, 3)}});
  Duel::SpecialSummon(tc, call.tp, {.to = option == 1 ? call.tp : call.Opponent()});
}

static bool thcon(const Call& call) {
  // The cards have already moved, so controller, position and Level come from their previous
  // state. Battle counts whoever caused it; an effect counts only if the opponent is the
  // responsible player.
  return call.eg.IsExists([&call](Card c) {
    return c.IsPreviousControler(call.tp) && c.IsPreviousLocation(LOCATION_MZONE) &&
           c.IsPreviousPosition(POS_FACEUP) && c.GetPreviousLevelOnField() == 5 &&
           (c.IsReason(REASON_BATTLE) || (c.IsReason(REASON_EFFECT) && call.rp == call.Opponent()));
  });
}

static Query thcards(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([call](Card c) {
    return c.IsLevel(5) && (c.IsAbleToHand() || can_summon_to(call, c, call.tp));
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(thcards(call));
  // Both outcomes are declared as merely possible, since the choice is made at resolution.
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Group chosen = step::Select(call.tp, aux::Stringid(id, 4), thcards(call));
  aux::ToHandOrElse(chosen, call.tp,
                    {.possible = [&call](Card c) { return can_summon_to(call, c, call.tp); },
                     .action = [&call](Card c) { Duel::SpecialSummon(c, call.tp); },
                     .description = aux::Stringid(id, 5)});
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 5, .count = 2});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  // The {id, 1} limit is separate from the ignition effect's id, so using one leaves the other
  // available. Battle destruction happens in the Damage Step, hence that flag.
  OptionalTrigger(c, LOCATION_MZONE, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SEARCH | CATEGORY_TOHAND | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29510428
