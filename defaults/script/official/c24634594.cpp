// 1 Tuner + 1 or more non-Tuners. If Synchro Summoned: send Insects and Plants from your Deck to
// the Graveyard, up to 1 fewer than its materials. If this card was Synchro Summoned: target 1
// Insect or Plant you control; it is a Tuner for this turn. Each once per turn.
#include "card_script.h"
#include "families/synchro_triggers.h"

namespace c24634594 {

constexpr Passcode id = 24634594;

static bool is_insect_or_plant(Card c) { return c.IsRace(RACE_INSECT | RACE_PLANT); }

static Query sendable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(is_insect_or_plant).Where(&Card::IsAbleToGrave);
}

// Keeps the number that may be sent as the summon is answered: once this card moves on from where
// it went after leaving the field, before the trigger's window or before it resolves, it no longer
// knows its materials. The count limit keeps the condition from being asked again meanwhile.
static bool tgcon(const Call& call) {
  if (!synchro_triggers::WasSynchroSummoned(call)) return false;
  call.e.SetLabel(call.Handler().GetMaterialCount() - 1);
  return true;
}

static bool tgtg(const Call& call) {
  if (call.IsProbe() && call.e.GetLabel() <= 0) return false;
  return step::FindOrDeclare(call, CATEGORY_TOGRAVE, sendable(call), PLAYER_0);
}

static void tgop(const Call& call) {
  int most = call.e.GetLabel();
  if (most <= 0) return;
  Duel::SendtoGrave(step::Select(call.tp, HINTMSG_TOGRAVE, sendable(call), 1, most), REASON_EFFECT);
}

static bool tunerfilter(Card c) {
  return c.IsFaceup() && is_insect_or_plant(c) && !c.IsType(TYPE_TUNER);
}

static bool tunertg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET,
                                Own(call.tp, LOCATION_MZONE).Where(tunerfilter));
}

static void tunerop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    synchro_triggers::MakeTuner(call.Handler(), tc, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  synchro_triggers::IfSynchroSummoned(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1, {id, 0})
      .SetCondition(tgcon)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(synchro_triggers::WasSynchroSummoned)
      .SetTarget(tunertg)
      .SetOperation(tunerop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24634594
