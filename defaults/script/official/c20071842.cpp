// This card is used to Ritual Summon 7987191. You must also Tribute monsters whose total Levels
// equal 8 or more; you can destroy Rokket monsters you control or have in your hand in place of
// Tributing them. The Ritual Summoned monster is unaffected by the activated effects of monsters
// Special Summoned from the Extra Deck, and cannot be destroyed by battle with monsters summoned
// from the Extra Deck.
#include "families/rokket.h"

namespace c20071842 {

constexpr Passcode id = 20071842, kRitualMonster = 7987191;

static bool ritual_filter(Card c) { return c.IsCode(kRitualMonster) && c.IsRitualMonster(); }

static Filter destroyable(Effect e) {
  return [e](Card c) {
    return rokket::IsMonster(c) && c.HasLevel() &&
           (c.IsLocation(LOCATION_HAND) || (c.IsLocation(LOCATION_MZONE) && c.IsFaceup())) &&
           c.IsDestructable(e);
  };
}

static Group extra_materials(const Call& call) {
  return Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_HAND | LOCATION_MZONE).Where(destroyable(call.e)));
}

static void release(const Call& call, const Group& materials, Card) {
  Group candidates = materials.Filter(destroyable(call.e));
  Group destroyed;
  if (!candidates.empty() && Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_DESTROY);
    destroyed = candidates.FilterSelect(call.tp, {}, 1, candidates.size());
  }
  Duel::ReleaseRitualMaterial(materials - destroyed);
  Duel::Destroy(destroyed, REASON_EFFECT);
}

static bool from_extra(Card c) { return c.IsSummonLocation(LOCATION_EXTRA); }

static bool immunity(Effect, Effect te) {
  Card owner = te.GetOwner();
  return owner && owner.IsSpecialSummoned() && from_extra(owner) && te.IsMonsterEffect() &&
         te.IsActivated() && te.GetActivateLocation() == LOCATION_MZONE;
}

static void shield(const Call&, const Group&, Card monster) {
  Effect immune = SingleEffect(monster, EFFECT_IMMUNE_EFFECT)
                      .SetDescription(aux::Stringid(id, 1))
                      .WhileIn(LOCATION_MZONE)
                      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
                      .SetValue(immunity)
                      .SetReset(RESET_EVENT | RESETS_STANDARD);
  monster.RegisterEffect(immune, /*forced=*/true);
  monster.RegisterEffect(
      immune.Clone().SetCode(EFFECT_INDESTRUCTABLE_BATTLE).SetValue([](Effect, Card battling) {
        return from_extra(battling);
      }),
      /*forced=*/true);
}

static void initial_effect(Card c) {
  Ritual::AddProcGreater(c, {.filter = ritual_filter,
                             .lv = 8,
                             .extrafil = extra_materials,
                             .extraop = release,
                             .stage2 = shield});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kRitualMonster},
          .listed_series = {SET_ROKKET},
          .fit_monster = {kRitualMonster}};
}

}  // namespace c20071842
