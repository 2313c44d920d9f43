// Tribute the materials of a LIGHT Fusion Monster from your field, this card among them: Special
// Summon it from your Extra Deck. This card can stand in for 1 material that a Fusion Monster
// names.
#include "card_script.h"

namespace c15717011 {

// Trades monsters on the field for a LIGHT Fusion Monster from the Extra Deck. One effect label
// links the steps: cost marks it, the probe in target uses up the mark, and the real run of target
// Tributes the materials and stores the code of the chosen monster, which operation looks up on
// resolution.
constexpr Passcode id = 15717011;

// The target pays, so it may be used only right after the cost has run.
static bool cost(const Call& call) {
  call.e.SetLabel(1);
  return true;
}

static Effect leave_to_tribute(Card c, Player tp) {
  return c.IsHasEffect(EFFECT_EXTRA_RELEASE_NONSUM, tp);
}

// Opposing monsters get in only while they carry an effect that lets tp Tribute them outside a
// summon.
static Group tributes(Player tp) {
  return Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where([tp](Card c) {
    return c.IsCanBeFusionMaterial({Card(), MATERIAL_FUSION}) &&
           (c.IsControler(tp) || leave_to_tribute(c, tp)) && c.IsReleasable();
  }));
}

static Filter opposing(Player tp) {
  return [tp](Card c) { return !c.IsControler(tp); };
}

static FusionRequest request(const Call& call) {
  // Two opposing monsters give Verdict(false, true), while none or one gives Verdict(true, false).
  // This is why target has to look for a single borrowed monster.
  auto at_most_one_opposing = [tp = call.tp](const Group& chosen) {
    bool too_many = chosen.FilterCount(opposing(tp)) > 1;
    return Verdict(!too_many, too_many);
  };
  return {.player = call.tp,
          .required = call.Handler(),
          .flags = FUSPROC_NOTFUSION,
          .check = at_most_one_opposing};
}

static bool target(const Call& call) {
  Group pool = tributes(call.tp);
  Query monsters = Own(call.tp, LOCATION_EXTRA).Where([&](Card c) {
    return c.IsType(TYPE_FUSION) && c.IsAttribute(ATTRIBUTE_LIGHT) &&
           c.IsCanBeSpecialSummoned(call.e, call.tp) && c.CheckFusionMaterial(pool, request(call));
  });
  if (call.IsProbe()) {
    // The mark is read and then cleared, so one left by an earlier cost cannot satisfy a later
    // probe.
    bool cost_ran = call.e.GetLabel() == 1;
    call.e.SetLabel(0);
    return cost_ran && call.Handler().IsReleasable() && Duel::IsExistingMatchingCard(monsters);
  }
  Card fusion = step::SelectOne(call.tp, HINTMSG_SPSUMMON, monsters);
  Group materials = Duel::SelectFusionMaterial(call.tp, fusion, pool, request(call));
  if (Card borrowed = materials.Find(opposing(call.tp))) {
    Effect leave = leave_to_tribute(borrowed, call.tp);
    leave.UseCountLimit(call.tp);
    Duel::Hint(HINT_CARD, PLAYER_0, leave.GetHandler().GetCode());
  }
  Duel::Release(materials, REASON_COST);
  // From here the label holds a passcode instead of the mark. Only the code is kept, so operation
  // may summon another copy that shares it.
  call.e.SetLabel(fusion.GetCode());
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
}

static void operation(const Call& call) {
  // Zones are counted after the Tributes have been paid; with no free zone or no match, nothing is
  // summoned.
  Card fusion = Duel::GetFirstMatchingCard(Own(call.tp, LOCATION_EXTRA).Where([&](Card c) {
    return c.IsCode(call.e.GetLabel<Passcode>()) &&
           Duel::GetLocationCountFromEx(call.tp, {}, c) > 0 &&
           c.IsCanBeSpecialSummoned(call.e, call.tp);
  }));
  if (fusion) Duel::SpecialSummon(fusion, call.tp);
}

static bool subcon(Effect e) {
  return e.GetHandler().IsLocation(LOCATION_GRAVE | LOCATION_SZONE | LOCATION_MZONE |
                                   LOCATION_HAND);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();

  SingleEffect(c, EFFECT_FUSION_SUBSTITUTE).SetCondition(subcon).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15717011
