// If this card is Normal or Special Summoned: you can Special Summon 1 Fish Normal Monster from
// your hand, Deck or Graveyard. If this card is destroyed by battle, or by an opponent's card
// effect: you can Special Summon Tokens (Fish/WATER/Level 1/ATK 0/DEF 0) to your free Monster
// Zones. Each once per turn.
#include "card_script.h"
#include "families/summon_tokens.h"

namespace c27882993 {

constexpr Passcode id = 27882993;
constexpr MonsterData kToken = {
    .code = id + 1, .level = 1, .race = RACE_FISH, .attribute = ATTRIBUTE_WATER};
constexpr Location kFrom = LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE;

static bool spfilter(Card c) { return c.IsType(TYPE_NORMAL) && c.IsRace(RACE_FISH); }

static void spop(const Call& call) {
  step::SummonOne(call, step::GraveGuarded(call, Own(call.tp, kFrom).Where(spfilter)));
}

static bool tkcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_BATTLE) || (c.IsReason(REASON_EFFECT) && call.rp == call.Opponent() &&
                                       c.IsPreviousControler(call.tp));
}

static bool tktg(const Call& call) { return summon_tokens::TokenTarget(call, kToken); }

static void tkop(const Call& call) {
  int most = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (most <= 0 || !Duel::IsPlayerCanSpecialSummonMonster(call.tp, kToken)) return;
  if (step::IsOneAtATime(call.tp)) most = 1;
  summon_tokens::MakeAsked(call.tp, kToken.code, most, aux::Stringid(id, 2));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(Yours(kFrom, spfilter)))
      .SetOperation(spop)
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(tkcon)
      .SetTarget(tktg)
      .SetOperation(tkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken.code}};
}

}  // namespace c27882993
