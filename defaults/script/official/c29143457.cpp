// When this card is activated: you can Fusion Summon 1 Beast-Warrior Fusion monster. You can
// activate only 1 card of this name per turn. If this face-up card in the Spell & Trap Zone is sent
// to the Graveyard: you can target 1 "Fire Fist" monster in your Graveyard; add it to your hand.
// Once per turn by name.
#include "families/fire_fist.h"

namespace c29143457 {

constexpr Passcode id = 29143457;

static bool fusfilter(Card c) { return c.IsRace(RACE_BEASTWARRIOR); }

static const Fusion::Options& fusion_options() {
  static const Fusion::Options options = {.fusfilter = fusfilter};
  return options;
}

// The activation may go without a Fusion Summon; the choice is made as it is activated.
static bool acttg(const Call& call) {
  if (call.IsProbe()) return true;
  if (Fusion::SummonEffTG(fusion_options())(call.AsProbe()) &&
      Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
    call.e.SetOperation(Fusion::SummonEffOP(fusion_options()));
    Fusion::SummonEffTG(fusion_options())(call);
  } else {
    call.e.SetOperation({});
    call.e.SetCategory(CATEGORY_NONE);
  }
  return true;
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousPosition(POS_FACEUP) && c.IsPreviousLocation(LOCATION_SZONE);
}

static Query fire_fists(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsSetCard(SET_FIRE_FIST) && c.IsMonster() && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, fire_fists(call));
}

static void initial_effect(Card c) {
  Fusion::CreateSummonEff(c, fusion_options())
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(acttg)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FIRE_FIST}};
}

}  // namespace c29143457
