// Pay 1000 LP: Special Summon 1 Level 7 or lower Elemental HERO or Neo-Spacian monster from your
// Extra Deck, ignoring its Summoning conditions. Unless you have a face-up CARD_NEOS on your field
// or in your Graveyard, it cannot attack, its effects are negated, and it returns to the Extra Deck
// in the End Phase. You can only activate 1 card of this name per turn.
#include "families/hero.h"

namespace c16169772 {

constexpr Passcode id = 16169772;
constexpr SummonOptions kIgnoring = {.ignore_conditions = true};

static Query eligible(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([call](Card c) {
    return c.IsLevelBelow(7) && hero::IsElementalOrNeoSpacian(c) &&
           Duel::GetLocationCountFromEx(call.tp, {}, c, {.user = call.tp}) > 0 &&
           c.IsCanBeSpecialSummoned(call.e, call.tp, kIgnoring);
  });
}

static bool has_neos(Player tp) {
  return Duel::IsExistingMatchingCard(Own(tp, LOCATION_ONFIELD | LOCATION_GRAVE).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(CARD_NEOS);
  }));
}

static bool retcon(Effect e) {
  Card monster = e.GetLabelObject<Card>();
  if (monster && monster.HasFlagEffect(id)) return true;
  e.Reset();
  return false;
}

static void retop(Effect e) {
  Duel::SendtoDeck(e.GetLabelObject<Card>(), SEQ_DECKSHUFFLE, REASON_EFFECT);
}

// It cannot attack, its effects are negated, and it goes back in the End Phase.
static void restrict(Card c, Player tp, Card monster) {
  Effect no_attack = SingleEffect(c, EFFECT_CANNOT_ATTACK)
                         .SetDescription(aux::Stringid(id, 1))
                         .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_CLIENT_HINT)
                         .SetReset(RESET_EVENT | RESETS_STANDARD);
  monster.RegisterEffect(no_attack, true);
  SingleEffect(c, EFFECT_DISABLE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(monster)
      .Clone()
      .SetCode(EFFECT_DISABLE_EFFECT)
      .SetValue(RESET_TURN_SET)
      .RegisterOn(monster);
  DuelWatcher(c, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetLabelObject(monster)
      .SetCondition(retcon)
      .SetOperation(retop)
      .RegisterFor(tp);
  monster.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD);
}

static bool target(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, eligible(call), PLAYER_0);
}

static void activate(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, eligible(call));
  if (!monster) return;
  bool free = has_neos(call.tp);
  if (Duel::SpecialSummonStep(monster, call.tp, kIgnoring) && !free) {
    restrict(call.Handler(), call.tp, monster);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCost(Cost::PayLP(1000))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_NEOS},
          .listed_series = {SET_ELEMENTAL_HERO, SET_NEO_SPACIAN}};
}

}  // namespace c16169772
