// 1 Tuner + 1 or more non-Tuner FIRE monsters
// When your opponent activates a monster effect of a card in their hand or Monster Zone: you can
// destroy that card, and if you do, inflict 1000 damage to your opponent. You can use this effect
// of this card's name only once per turn. If this Synchro Summoned card you controlled is destroyed
// by your opponent: you can Special Summon up to 3 non-Synchro FIRE monsters with exactly 200 DEF
// from your Graveyard in Defense Position, but their effects are negated. You can use this effect
// of this card's name only once per turn.
#include "families/laval.h"

namespace c12018201 {

constexpr Passcode id = 12018201;

static bool descon(const Call& call) {
  return call.rp != call.tp && call.re.IsMonsterEffect() &&
         call.re.GetHandler().IsLocation(LOCATION_HAND | LOCATION_MZONE);
}

static bool destg(const Call& call) {
  Card rc = call.re.GetHandler();
  if (call.IsProbe()) return rc.IsMonster() && rc.IsControler(call.Opponent());
  Duel::SetOperationInfo(CATEGORY_DESTROY,
                         {.cards = rc, .count = 1, .player = PLAYER_0, .param = LOCATION_MZONE});
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 1000));
  return true;
}

// The card is destroyed wherever it now is, whether or not it is still tied to its effect.
static void desop(const Call& call) {
  if (Duel::Destroy(call.re.GetHandler(), REASON_EFFECT) > 0) {
    Duel::Damage(call.Opponent(), 1000, REASON_EFFECT);
  }
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_MZONE) && c.IsSynchroSummoned() &&
         c.IsPreviousControler(call.tp) && call.rp == call.Opponent();
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsAttribute(ATTRIBUTE_FIRE) && c.IsDefense(200) && !c.IsType(TYPE_SYNCHRO) &&
           summonable(c);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0 &&
           Duel::IsExistingMatchingCard(revived(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  return true;
}

static void spop(const Call& call) {
  int room = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (room <= 0) return;
  room = std::min(room, 3);
  if (step::IsOneAtATime(call.tp)) room = 1;
  Group monsters = step::Select(call.tp, HINTMSG_SPSUMMON, revived(call), 1, room);
  step::SummonTogether(call, monsters, step::ForceNegateOnArrival,
                       {.position = POS_FACEUP_DEFENSE});
}

static void initial_effect(Card c) {
  laval::AddSynchroProcedure(c);

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetCountLimit(1, id)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12018201
