// Ritual Summon 1 Dragon Ritual Monster from your hand or Graveyard by Tributing Pendulum monsters
// from your hand or field whose Levels total its Level or more. If you control no monsters and your
// opponent controls 2 or more, you can also send Odd-Eyes monsters from your Extra Deck to the
// Graveyard as material. You can activate only 1 card of this name per turn.
#include "families/odd_eyes.h"

namespace c16494704 {

constexpr Passcode id = 16494704;

static Group extra_materials(const Call& call) {
  if (Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) != 0 ||
      Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) <= 1) {
    return {};
  }
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_EXTRA).Where([](Card m) {
    return odd_eyes::Is(m) && m.IsLevelAbove(1) && m.IsAbleToGrave();
  }));
}

static bool material_filter(Card m) {
  if (m.IsLocation(LOCATION_EXTRA)) return odd_eyes::Is(m);
  return m.IsType(TYPE_PENDULUM) && m.IsLocation(LOCATION_HAND | LOCATION_ONFIELD);
}

static void release(const Call&, const Group& materials, Card) {
  Group from_extra = materials.Filter([](Card m) { return m.IsLocation(LOCATION_EXTRA); });
  Group rest = materials.Filter([](Card m) { return !m.IsLocation(LOCATION_EXTRA); });
  Duel::ReleaseRitualMaterial(rest);
  Duel::SendtoGrave(from_extra, REASON_EFFECT | REASON_MATERIAL | REASON_RITUAL);
}

static void initial_effect(Card c) {
  Ritual::CreateProc(c, {.lvtype = RITPROC_GREATER,
                         .filter = [](Card m) { return m.IsRace(RACE_DRAGON); },
                         .location = LOCATION_HAND | LOCATION_GRAVE,
                         .matfilter = material_filter,
                         .extrafil = extra_materials,
                         .extraop = release})
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ODD_EYES}};
}

}  // namespace c16494704
