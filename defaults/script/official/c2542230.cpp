// Target 1 Dragon Synchro monster you control: equip this card to it. While it battles, the effects
// of the opponent's monsters are negated. Once, in the End Phase of the turn in which this card was
// sent to the Graveyard: you can target the monster that it names in your Graveyard; Special Summon
// it.
#include "card_script.h"
#include "families/self_equipping.h"

namespace c2542230 {

constexpr Passcode id = 2542230;

static bool eqfilter(Card c) {
  return c.IsFaceup() && c.IsRace(RACE_DRAGON) && c.IsType(TYPE_SYNCHRO);
}

static bool eqtg(const Call& call) {
  return step::TargetToEquipSelf(call, Own(call.tp, LOCATION_MZONE).Where(eqfilter));
}

static bool is_battling(Effect e) {
  Card ec = e.GetHandler().GetEquipTarget();
  return ec && (ec == Duel::GetAttacker() || ec == Duel::GetAttackTarget());
}

static void eqop(const Call& call) {
  if (!step::EquipSelfToTarget(call)) return;
  step::LimitEquip(call.Handler(), self_equipping::OwnOrPresentMonster);
  FieldEffect(call.Handler(), LOCATION_SZONE, EFFECT_DISABLE)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(is_battling)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
}

static bool spfilter(Card c) { return c.IsCode(CARD_RED_DRAGON_ARCHFIEND); }

static void prepare_revival(const Call& call) {
  Quick(call.Handler(), LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_END_PHASE)
      .SetCountLimit(1)
      .SetCondition([] { return Duel::IsPhase(PHASE_END); })
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, spfilter)))
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  SelfEquipActivation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();

  Watcher(c, EVENT_TO_GRAVE).SetOperation(prepare_revival).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_RED_DRAGON_ARCHFIEND}};
}

}  // namespace c2542230
