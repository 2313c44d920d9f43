// Ritual Summon 1 Gishki Ritual Monster by Tributing monsters on the field, your opponent's face-up
// monsters included, whose Levels equal its Level exactly; its ATK is halved. Activate only before
// Main Phase 2: you cannot conduct your Battle Phase the turn you activate this card.
#include "card_script.h"

namespace c28429121 {

constexpr Passcode id = 28429121;

static bool gishki(Card c) { return c.IsSetCard(SET_GISHKI); }

static bool on_field(Card c) { return c.IsOnField(); }

static Group opponents_monsters(const Call& call) {
  Effect e = call.e;
  return Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE).Where([e](Card c) {
    return c.IsFaceup() && c.GetLevel() > 0 && !c.IsImmuneToEffect(e) && c.IsReleasable();
  }));
}

static void release(const Call& call, const Group& materials, Card monster) {
  Duel::ReleaseRitualMaterial(materials);
  constexpr ResetFlags kOnTheField = RESET_EVENT | (RESETS_STANDARD & ~RESET_TOFIELD);
  Effect halved = SingleEffect(call.Handler(), EFFECT_SET_ATTACK)
                      .SetValue(Half(monster.GetAttack()))
                      .SetReset(kOnTheField);
  monster.RegisterEffect(halved);
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::GetCurrentPhase() != PHASE_MAIN2;
  step::LockPlayer(call, EFFECT_CANNOT_BP, STRING_NONE, EFFECT_FLAG_OATH);
  return true;
}

static void initial_effect(Card c) {
  Ritual::CreateProc(c, {.lvtype = RITPROC_EQUAL,
                         .filter = gishki,
                         .matfilter = on_field,
                         .extrafil = opponents_monsters,
                         .extraop = release})
      .SetCost(cost)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GISHKI}};
}

}  // namespace c28429121
