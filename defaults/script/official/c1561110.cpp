// Must first be Special Summoned by banishing its three materials from your field or Graveyard.
// Once per turn (Quick Effect): discard 1 card, then target 1 card on the field; banish it. During
// your opponent's turn (Quick Effect): Tribute this card, then target 3 of your banished LIGHT
// Machine Union monsters with different names; Special Summon them.
#include "card_script.h"
#include "families/contact_fusions.h"

namespace c1561110 {

// Sets up a Fusion Monster that is summoned by banishing its materials, then gives it two quick
// effects in the Monster Zone. The first is built wholly from shared cost and action helpers. The
// second tributes the monster as cost, so sptg must judge the free zones before that cost is paid,
// and spop must cope with zones or targets lost since.
constexpr Passcode id = 1561110;

static Group contact_materials(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_ONFIELD | LOCATION_GRAVE).Where([](Card c) {
    // Every material must be banishable as a cost, but those in the Spell & Trap Zone skip the
    // SpElimFilter test that the others must pass.
    return c.IsAbleToRemoveAsCost() &&
           (c.IsLocation(LOCATION_SZONE) || aux::SpElimFilter(c, {.field_anyway = true}));
  }));
}

static bool spfilter(Card c) {
  return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsRace(RACE_MACHINE) &&
         c.IsType(TYPE_UNION);
}

static bool sptg(const Call& call) {
  // The three targets are validated together as a set, so no single card is accepted as a
  // replacement target.
  if (call.chkc) return false;
  Group unions = Duel::GetTargetGroup(
      Own(call.tp, LOCATION_REMOVED).Where(spfilter).Where(step::Summonable(call)));
  if (call.IsProbe()) {
    // Sequences 0 to 4 are the Main Monster Zones, and tributing from one opens it up. From
    // sequence 2 the check asks for 3 - 1 = 2 zones; from sequence 5, an Extra Monster Zone, it
    // asks for all 3.
    int freed_by_cost = call.Handler().GetSequence() < 5 ? 1 : 0;
    return step::HasRoom(call.tp, 3 - freed_by_cost) &&
           !Duel::IsPlayerAffectedByEffect(call.tp, CARD_BLUEEYES_SPIRIT) &&
           unions.GetClassCount(&Card::GetCode) >= 3;
  }
  Group chosen = aux::SelectUnselectGroup(
      call.tp, unions, {.min = 3, .check = aux::dncheck, .hint = HINTMSG_SPSUMMON});
  Duel::SetTargetCard(chosen);
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON,
                       {.cards = chosen, .count = 3, .param = LOCATION_REMOVED});
}

static void spop(const Call& call) {
  int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  Group targets = Duel::GetTargetCards(call.e);
  if (zones <= 0 || targets.empty()) return;
  // The restriction on summoning several monsters at once matters only with two or more targets
  // left; a lone one still goes ahead.
  if (targets.size() > 1 && Duel::IsPlayerAffectedByEffect(call.tp, CARD_BLUEEYES_SPIRIT)) return;
  // With 3 targets and 2 zones the player picks 2, and the third goes to the Graveyard by rule
  // below. When all fit, that difference is empty.
  Group summoned =
      targets.size() <= zones ? targets : step::Select(call.tp, HINTMSG_SPSUMMON, targets, zones);
  Duel::SpecialSummon(summoned, call.tp);
  Duel::SendtoGrave(targets - summoned, REASON_RULE);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {30012506, 77411244, 3405259});
  Fusion::AddContactProc(c, contact_materials, Fusion::BanishAsCost,
                         contact_fusions::NotFrom(LOCATION_EXTRA));

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCost(Cost::DiscardOther())
      .Does(action::BanishTarget(Anyones(LOCATION_ONFIELD)))
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCondition([](const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); })
      .SetCost(Cost::SelfTribute)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1561110
