// 1 Ritual Beast Tamer monster + 1 Spiritual Beast monster. Must first be Special Summoned by
// banishing those monsters you control. Cannot be destroyed by card effects. You can return this
// card to the Extra Deck, then target 1 of your banished Ritual Beast Tamers and 1 of your banished
// Spiritual Beasts: Special Summon them in Defense Position.
#include "families/ritual_beast.h"

namespace c12678870 {

constexpr Passcode id = 12678870;

// Only the player's own Monster Zone is searched, and a monster that cannot be banished as a cost
// never enters the pool.
static Group contact_materials(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_MZONE).Where(&Card::IsAbleToRemoveAsCost));
}

static Query banished(const Call& call, Archetype archetype) {
  return Own(call.tp, LOCATION_REMOVED)
      .Where([archetype](Card c) { return c.IsFaceup() && c.IsSetCard(archetype); })
      .Where(step::Summonable(call, {.position = POS_FACEUP_DEFENSE}));
}

static bool sptg(const Call& call) {
  // The two targets answer to different filters, so a request to check one replacement card is
  // refused outright.
  if (call.chkc) return false;
  Query tamers = banished(call, SET_RITUAL_BEAST_TAMER);
  Query beasts = banished(call, SET_SPIRITUAL_BEAST);
  if (call.IsProbe()) {
    Card c = call.Handler();
    // The cost returns this card to the Extra Deck before the summon, so the main zone it occupies
    // counts as free. With one empty zone and this card in sequence 2 the sum is 2, which is
    // enough; from sequence 5 or above it adds nothing.
    int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE) + (c.GetSequence() < 5 ? 1 : 0);
    if (zones < 2 || step::IsOneAtATime(call.tp)) return false;
    Group pool = Duel::GetTargetGroup(tamers);
    // Excluding the tamer keeps a card that belongs to both archetypes from serving as both
    // targets.
    return pool.IsExists([&](Card tamer) { return Duel::IsExistingTarget(beasts.Except(tamer)); });
  }
  // The first choice is limited to tamers that leave a beast to target, so the second selection
  // cannot come up empty.
  Card tamer = step::Target(call.tp, HINTMSG_SPSUMMON, tamers.Where([beasts](Card t) {
                 return Duel::IsExistingTarget(beasts.Except(t));
               })).GetFirst();
  Group beast = step::Target(call.tp, HINTMSG_SPSUMMON, beasts.Except(tamer));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(beast + tamer));
  return true;
}

static void spop(const Call& call) {
  // Zones are counted again because the field may have changed since activation.
  int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (step::IsOneAtATime(call.tp)) zones = 1;
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty()) return;
  if (targets.size() <= zones) {
    Duel::SpecialSummon(targets, call.tp, {.position = POS_FACEUP_DEFENSE});
    return;
  }
  // With two targets and one zone, the player picks one to summon and the other goes to the
  // Graveyard by rule, not by effect.
  Group kept = step::Select(call.tp, HINTMSG_SPSUMMON, targets, zones);
  Duel::SpecialSummon(kept, call.tp, {.position = POS_FACEUP_DEFENSE});
  Duel::SendtoGrave(targets - kept, REASON_RULE);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {material::OfArchetype(SET_RITUAL_BEAST_TAMER),
                         material::OfArchetype(SET_SPIRITUAL_BEAST)});
  Fusion::AddContactProc(c, contact_materials, Fusion::BanishAsCost);

  SingleEffect(c, EFFECT_INDESTRUCTABLE_EFFECT).WhileIn(LOCATION_MZONE).SetValue(1).Register();

  Quick(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCost(Cost::SelfToExtra)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_RITUAL_BEAST_TAMER, SET_SPIRITUAL_BEAST},
          .material_setcode = {SET_RITUAL_BEAST, SET_RITUAL_BEAST_TAMER, SET_SPIRITUAL_BEAST}};
}

}  // namespace c12678870
