// Ritual Summon 1 Cyber Angel Ritual Monster whose Level the Tributes match exactly. You can also
// use Warrior and Fairy monsters from your Graveyard as Tributes, by shuffling them into the Deck.
#include "card_script.h"

namespace c11398951 {

constexpr Passcode id = 11398951;

static bool warrior_or_fairy(Card c) { return c.IsRace(RACE_WARRIOR | RACE_FAIRY); }

static bool ritual_filter(Card c) { return c.IsRitualMonster() && c.IsSetCard(SET_CYBER_ANGEL); }

static bool extra_filter(Card c) {
  return c.IsMonster() && warrior_or_fairy(c) && c.HasLevel() && c.IsAbleToDeck();
}

// A Graveyard under EFFECT_NECRO_VALLEY counts for the probe but gives nothing at resolution.
static Group graveyard_materials(const Call& call) {
  Query materials = Own(call.tp, LOCATION_GRAVE).Where(extra_filter);
  if (!call.IsProbe()) materials = materials.Where(aux::nvfilter);
  return Duel::GetMatchingGroup(materials);
}

static void release(const Call&, const Group& materials, Card) {
  Group shuffled =
      materials.Filter([](Card c) { return c.IsLocation(LOCATION_GRAVE) && warrior_or_fairy(c); });
  Duel::ReleaseRitualMaterial(materials - shuffled);
  Duel::SendtoDeck(shuffled, SEQ_DECKSHUFFLE, REASON_EFFECT | REASON_MATERIAL | REASON_RITUAL);
}

static void declare(const Call& call) {
  Duel::SetPossibleOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.tp, LOCATION_GRAVE));
}

static void initial_effect(Card c) {
  Ritual::AddProcEqual(c, {.filter = ritual_filter,
                           .extrafil = graveyard_materials,
                           .extraop = release,
                           .extratg = declare});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CYBER_ANGEL}};
}

}  // namespace c11398951
