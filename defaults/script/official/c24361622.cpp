// 2 Dragon monsters. During your opponent's turn, if this card is in an Extra Monster Zone (Quick
// Effect): you can Tribute 1 monster from your hand or field; return 1 face-up card on the field to
// the hand. Once per turn. If this card is Tributed: Special Summon 1 Dragon monster from your hand
// or Deck, but its ATK and DEF become 0. You can only use this effect of this card's name once per
// turn.
#include "families/hieratic.h"

namespace c24361622 {

constexpr Passcode id = 24361622;

static Query returnable() {
  return Both(LOCATION_ONFIELD).Where([](Card c) { return c.IsFaceup() && c.IsAbleToHand(); });
}

static bool thcon(const Call& call) {
  return call.Handler().GetSequence() > 4 && Duel::IsTurnPlayer(call.Opponent());
}

static bool thcost(const Call& call) {
  auto leaves_one = [](Card c) {
    return c.IsMonster() && Duel::IsExistingMatchingCard(returnable().Except(c));
  };
  return aux::PayWithTributes(call, {.filter = leaves_one, .from_hand = true});
}

static bool thtg(const Call& call) {
  return step::Declare(call, CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_ONFIELD));
}

static void thop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_RTOHAND, returnable());
  if (!card) return;
  Duel::SendtoHand(card, REASON_EFFECT);
}

static bool sptg(const Call& call) {
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON,
                       CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
}

static void spop(const Call& call) {
  hieratic::SummonDragonAtZero(call, LOCATION_HAND | LOCATION_DECK, EFFECT_FLAG_NONE);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfRace(RACE_DRAGON), .min = 2, .max = 2});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1)
      .SetCondition(thcon)
      .SetCost(thcost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  ForcedTrigger(c, EVENT_RELEASE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24361622
