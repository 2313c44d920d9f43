// 1 Synchro Tuner + 1 or more non-Tuner Synchro Monsters. If this card is Synchro Summoned: you can
// banish all Spells and Traps your opponent controls and has in their Graveyard. If this Synchro
// Summoned card is destroyed by battle or a card effect: you can target 1 card in your Graveyard;
// Special Summon it.
#include "families/crystron.h"

namespace c2743001 {

constexpr Passcode id = 2743001;

static bool synchro_summoned(const Call& call) { return call.Handler().IsSynchroSummoned(); }

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.tuner = material::OfType(TYPE_SYNCHRO),
                            .others = Synchro::NonTuner(material::OfType(TYPE_SYNCHRO))});
  c.EnableReviveLimit();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCondition(synchro_summoned)
      .Does(action::BanishAll(Theirs(LOCATION_ONFIELD | LOCATION_GRAVE, &Card::IsSpellTrap)))
      .Register();

  crystron::AddRevivalWhenDestroyed(c, aux::Stringid(id, 1), Yours(LOCATION_GRAVE));
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .synchro_tuner_required = 1,
          .synchro_nt_required = 1};
}

}  // namespace c2743001
