// Ritual Summon 1 Chaos or Number C Ritual Monster from your hand by Tributing monsters whose
// Levels equal its own. You can also banish Dark Magician or Blue-Eyes White Dragon from your
// Graveyard as part of the Tribute.
#include "families/chaos.h"

namespace c21082832 {

constexpr Passcode id = 21082832;

static bool ritualfil(Card c) {
  return c.IsRitualMonster() && c.IsSetCard({SET_CHAOS, SET_NUMBER_C});
}

static Group extrafil(const Call& call) {
  if (Duel::IsPlayerAffectedByEffect(call.tp, CARD_SPIRIT_ELIMINATION)) return {};
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.HasLevel() && c.IsCode({CARD_DARK_MAGICIAN, CARD_BLUEEYES_W_DRAGON}) &&
           c.IsMonster() && c.IsAbleToRemove();
  }));
}

static void extratg(const Call& call) {
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.tp, LOCATION_GRAVE));
}

static void initial_effect(Card c) {
  Ritual::AddProcEqual(c, {.filter = ritualfil, .extrafil = extrafil, .extratg = extratg});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_DARK_MAGICIAN, CARD_BLUEEYES_W_DRAGON},
          .listed_series = {SET_CHAOS, SET_NUMBER_C}};
}

}  // namespace c21082832
