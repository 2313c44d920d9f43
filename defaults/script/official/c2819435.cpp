// If you Normal or Special Summon exactly 1 face-up Normal Monster: add 1 Phantasm Spiral card from
// your Deck to your hand. Once per turn. If your opponent activates a card or effect, while you
// control no Token: you can Special Summon 1 Phantasm Spiral Token (Wyrm, WATER, Level 6, ATK 2000,
// DEF 2000). You can use each effect only if you have not Normal or Special Summoned an Effect
// Monster this turn, and you cannot Normal or Special Summon Effect Monsters for the rest of the
// turn after you use it.
#include "card_script.h"

namespace c2819435 {

constexpr Passcode id = 2819435;
constexpr Passcode kToken = id + 1;

constexpr MonsterData kTokenData = {.code = kToken,
                                    .setcode = SET_PHANTASM_SPIRAL,
                                    .type = TYPES_TOKEN,
                                    .attack = 2000,
                                    .defense = 2000,
                                    .level = 6,
                                    .race = RACE_WYRM,
                                    .attribute = ATTRIBUTE_WATER};

static bool not_effect_monster(Card c) { return !c.IsType(TYPE_EFFECT); }

static bool barred(Effect, Card c) {
  return c.IsMonster() ? c.IsType(TYPE_EFFECT) : c.IsOriginalType(TYPE_EFFECT);
}

// The price of both effects: no Effect Monster summoned this turn, and none for the rest of it.
static bool lock(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_SUMMON) == 0 &&
           Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_SPSUMMON) == 0;
  }
  for (Code code : {EFFECT_CANNOT_SUMMON, EFFECT_CANNOT_SPECIAL_SUMMON}) {
    step::LockPlayer(call, code, aux::Stringid(id, 2), EFFECT_FLAG_OATH).SetTarget(barred);
  }
  return true;
}

static bool thcon(const Call& call) {
  if (call.eg.size() != 1) return false;
  Card c = call.eg.GetFirst();
  return c.IsSummonPlayer(call.tp) && c.IsFaceup() && c.IsType(TYPE_NORMAL);
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  return true;
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsSetCard(SET_PHANTASM_SPIRAL) && c.IsAbleToHand();
  }));
}

static bool tkcon(const Call& call) { return call.rp == call.Opponent(); }

static bool is_token(Card c) { return c.IsType(TYPE_TOKEN) || c.IsOriginalType(TYPE_TOKEN); }

static bool can_make(Player tp) {
  return Duel::GetLocationCount(tp, LOCATION_MZONE) > 0 &&
         Duel::IsPlayerCanSpecialSummonMonster(tp, kTokenData);
}

static bool tktg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return can_make(call.tp) && !c.HasFlagEffect(id) &&
           !Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where(is_token));
  }
  c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_CHAIN);
  step::DeclareTokensSummonedBy(call.tp, 1);
  return true;
}

static void tkop(const Call& call) {
  if (!can_make(call.tp)) return;
  Duel::SpecialSummon(Duel::CreateToken(call.tp, kToken), call.tp);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  ForcedTrigger(c, LOCATION_FZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {}, EFFECT_COUNT_CODE_SINGLE)
      .SetCondition(thcon)
      .SetCost(lock)
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, LOCATION_FZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(tkcon)
      .SetCost(lock)
      .SetTarget(tktg)
      .SetOperation(tkop)
      .Register();

  Duel::AddCustomActivityCounter(id, ACTIVITY_SUMMON, not_effect_monster);
  Duel::AddCustomActivityCounter(id, ACTIVITY_SPSUMMON, not_effect_monster);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kToken},
          .listed_series = {SET_PHANTASM_SPIRAL}};
}

}  // namespace c2819435
