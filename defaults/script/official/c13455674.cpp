// 2 or more Tuners + 1 non-Tuner monster. If this card is Synchro Summoned: you can target monsters
// your opponent controls or has in their Graveyard, up to the number of materials used for its
// Synchro Summon; banish them. If this Synchro Summoned card is destroyed by battle or a card
// effect: you can target 1 face-up banished card; Special Summon it to your field.
#include "families/crystron.h"

namespace c13455674 {

constexpr Passcode id = 13455674;

static bool synchro_summoned(const Call& call) { return call.Handler().IsSynchroSummoned(); }

// Keeps the number of its materials: once this card moves on from where it went after leaving the
// field, it no longer knows them.
static bool rmcon(const Call& call) {
  if (!synchro_summoned(call)) return false;
  call.e.SetLabel(call.Handler().GetMaterialCount());
  return true;
}

static Query banished(const Call& call) {
  return Theirs(LOCATION_MZONE | LOCATION_GRAVE, [](Card c) {
    return c.IsMonster() && c.IsAbleToRemove() &&
           aux::SpElimFilter(c, {.faceup = false, .field_anyway = true});
  })(call);
}

static bool rmtg(const Call& call) {
  int materials = call.e.GetLabel();
  if (call.IsProbe() && !call.chkc && materials <= 0) return false;
  return step::TargetAndDeclare(call, CATEGORY_REMOVE, HINTMSG_REMOVE, banished(call), 1,
                                materials);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.min_tuners = 2,
                            .max_tuners = 99,
                            .others = Synchro::NonTuner(),
                            .min_others = 1,
                            .max_others = 1});
  c.EnableReviveLimit();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCondition(rmcon)
      .SetTarget(rmtg)
      .SetOperation(step::BanishTargets)
      .Register();

  crystron::AddRevivalWhenDestroyed(c, aux::Stringid(id, 1),
                                    Anyones(LOCATION_REMOVED, &Card::IsFaceup));

  SingleEffect(c, EFFECT_MULTIPLE_TUNERS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13455674
