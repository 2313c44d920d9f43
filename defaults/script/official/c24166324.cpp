// When a face-up Drytron card is banished: you can Tribute 1 Drytron monster, then target 1 or 2
// of your banished Drytron cards; add them to the hand (once per turn by name). You can reveal
// 22398665 in your hand: Ritual Summon 1 Machine Ritual Monster from your hand or Graveyard by
// Tributing Machine monsters whose total ATK makes up its ATK (once per turn by name).
#include "card_script.h"
#include "families/drytron.h"

namespace c24166324 {

constexpr Passcode id = 24166324;
constexpr Passcode kRitualSpell = 22398665;

static bool thcon(const Call& call) { return call.eg.IsExists(drytron::IsFaceupDrytron); }

static bool thtg(const Call& call) {
  Query banished = Own(call.tp, LOCATION_REMOVED).Where([](Card c) {
    return drytron::IsFaceupDrytron(c) && c.IsAbleToHand();
  });
  if (call.IsProbe()) return step::CanTarget(call, banished);
  Group targets = step::Target(call.tp, HINTMSG_ATOHAND, banished, 1, 2);
  return step::Declare(call, CATEGORY_TOHAND, {.cards = targets, .count = 1, .player = call.tp});
}

static const Ritual::Options& machine_ritual() {
  static const Ritual::Options options =
      drytron::ByAttack([](Card c) { return c.IsRitualMonster() && c.IsRace(RACE_MACHINE); });
  return options;
}

static void initial_effect(Card c) {
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetCost(Cost::Tribute(1, drytron::IsDrytron))
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_RELEASE | CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::Reveal(Yours(LOCATION_HAND, [](Card r) { return r.IsCode(kRitualSpell); }),
                            {.shuffle = true}))
      .SetTarget(Ritual::Target(machine_ritual()))
      .SetOperation(Ritual::Operation(machine_ritual()))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kRitualSpell},
          .listed_series = {SET_DRYTRON}};
}

}  // namespace c24166324
