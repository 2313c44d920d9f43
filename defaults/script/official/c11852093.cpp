// 2 DD monsters. Fusion Summon 1 DDD Fusion monster by shuffling its materials into the Deck, from
// your hand, field or face-up banished monsters (once per turn by name). If this card is banished:
// target Dark Contract Continuous Spells or Traps in your Graveyard or face-up banishment, up to
// the number of face-up DDD monsters you control; place them face-up in your Spell & Trap Zone
// (once per turn by name).
#include "families/dd.h"

namespace c11852093 {

constexpr Passcode id = 11852093;

static Group banished_materials(const Call& call) {
  return Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_REMOVED).Where(Fusion::IsMonsterFilter([](Card c) {
        return c.IsFaceup() && c.IsAbleToDeck();
      })));
}

static void declare(const Call& call) {
  Duel::SetOperationInfo(CATEGORY_TODECK,
                         CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_MZONE | LOCATION_REMOVED));
}

static const Fusion::Options& shuffling_fusion() {
  static const Fusion::Options options = {.fusfilter = dd::IsDDD,
                                          .matfilter = &Card::IsAbleToDeck,
                                          .extrafil = banished_materials,
                                          .extraop = Fusion::ShuffleMaterial,
                                          .extratg = declare};
  return options;
}

static bool valid(Card c, Player tp) { return c.IsFaceup() && dd::IsPlaceableContract(c, tp); }

static Query contracts(Player tp) {
  return Own(tp, LOCATION_GRAVE | LOCATION_REMOVED).Where([tp](Card c) { return valid(c, tp); });
}

static int free_spell_zones(Player tp) { return Duel::GetLocationCount(tp, LOCATION_SZONE); }

static int ddd_monsters(Player tp) {
  return Duel::GetMatchingGroupCount(
      Own(tp, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && dd::IsDDD(c); }));
}

static bool pltg(const Call& call) {
  if (call.chkc) return contracts(call.tp).Matches(call.chkc);
  int most = std::min(ddd_monsters(call.tp), free_spell_zones(call.tp));
  if (call.IsProbe()) return most > 0 && Duel::IsExistingTarget(contracts(call.tp));
  Group targets = step::Target(call.tp, HINTMSG_TOFIELD, contracts(call.tp), 1, most);
  if (targets.IsExists([](Card c) { return c.IsLocation(LOCATION_GRAVE); })) {
    Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, {.count = 1, .player = call.tp});
  }
  return true;
}

static void plop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty()) return;
  int zones = free_spell_zones(call.tp);
  Group kept = targets;
  if (zones < static_cast<int>(targets.size())) {
    kept = zones > 0 ? step::Select(call.tp, HINTMSG_TOFIELD,
                                    targets.Filter([&call](Card c) { return valid(c, call.tp); }),
                                    zones, zones)
                     : Group();
  }
  for (Card card : kept) dd::Place(card, call.tp, LOCATION_SZONE);
  Group apart = targets - kept;
  if (!apart.empty()) Duel::SendtoGrave(apart, REASON_RULE | REASON_RETURN, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, material::OfArchetype(SET_DD), 2);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetCountLimit(1, id)
      .Does(Fusion::Summon(shuffling_fusion()))
      .Register();

  OptionalTrigger(c, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(pltg)
      .SetOperation(plop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_DD, SET_DDD, SET_DARK_CONTRACT},
          .material_setcode = {SET_DD}};
}

}  // namespace c11852093
