// Eldlixir Trap. Special Summon this card as a Normal Monster (Zombie, LIGHT, Level 5, 500/1800);
// then, if you control the Golden Lord, you can destroy a face-up card on the field. In the End
// Phase, from the Graveyard: banish it to Set an Eldlixir Spell or Trap from the Deck. Once per
// turn by name, for both.
#include "families/eldlich.h"

namespace c20590515 {

constexpr Passcode id = 20590515;
constexpr trap_monsters::Form kForm = {.code = id,
                                       .tested = TYPE_MONSTER | TYPE_NORMAL,
                                       .given = TYPE_NORMAL | TYPE_TRAP,
                                       .attack = 500,
                                       .defense = 1800,
                                       .level = 5,
                                       .race = RACE_ZOMBIE,
                                       .attribute = ATTRIBUTE_LIGHT,
                                       .by_itself = true,
                                       .names_player = false,
                                       .setcode = SET_ELDLIXIR};

static void spop(const Call& call) {
  if (!step::RelatedSelf(call) || !trap_monsters::CanSummon(call.tp, kForm)) return;
  trap_monsters::Summon(call, kForm);
  Query faceup = Both(LOCATION_ONFIELD).Where(&Card::IsFaceup);
  if (!eldlich::ControlsGoldenLord(call.tp) || !Duel::IsExistingMatchingCard(faceup) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Duel::BreakEffect();
  Card card = step::SelectOne(call.tp, HINTMSG_FACEUP, faceup);
  Duel::HintSelection(card);
  Duel::Destroy(card, REASON_EFFECT);
}

static bool settable(Card c) {
  return eldlich::IsEldlixir(c) && c.IsSpellTrap() && c.IsSSetable() && !c.IsForbidden();
}

static bool settg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_DECK).Where(settable));
  }
  return true;
}

static void setop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) == 0) return;
  Card card = step::SelectOne(call.tp, HINTMSG_SET, Own(call.tp, LOCATION_DECK).Where(settable));
  if (card) Duel::SSet(call.tp, card);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, id)
      .SetTarget([](const Call& call) { return trap_monsters::Target(call, kForm); })
      .SetOperation(spop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetHintTiming(TIMING_END_PHASE)
      .SetCountLimit(1, id)
      .SetCondition([](Effect) { return Duel::IsPhase(PHASE_END); })
      .SetCost(Cost::SelfBanish)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_GOLDEN_LORD},
          .listed_series = {SET_ELDLIXIR}};
}

}  // namespace c20590515
