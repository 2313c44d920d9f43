// Must be Special Summoned by another card's effect. Once per turn: send 1 card from the hand to
// the Graveyard, then target 1 card the opponent controls: destroy it. Once in each of the
// opponent's turns, when they summon monsters or Set cards: destroy those, and if you do, the
// opponent takes 800 damage.
#include "card_script.h"

namespace c16898077 {

constexpr Passcode id = 16898077;
constexpr int kDamage = 800;

// Ties all the event's cards to the link, and declares the destruction of the doomed ones.
static bool declare(const Call& call, const Group& doomed) {
  Duel::SetTargetCard(call.eg);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(doomed));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), kDamage));
  return true;
}

static void destroy_and_damage(const Call& call, const Group& doomed) {
  Group related = doomed.Filter([&call](Card c) { return c.IsRelateToEffect(call.e); });
  if (step::RelatedSelf(call) && Duel::Destroy(related, REASON_EFFECT) > 0) {
    Duel::Damage(call.Opponent(), kDamage, REASON_EFFECT);
  }
}

// The monsters that the opponent summoned are kept as the summon ends: one that has moved on since
// no longer tells who summoned it.
static bool summoncon(const Call& call) {
  return Duel::IsTurnPlayer(call.Opponent()) &&
         step::KeepEventCards(
             call, [opponent = call.Opponent()](Card c) { return c.IsSummonPlayer(opponent); });
}

static Group summoned_by_opponent(const Call& call) { return step::KeptEventCards(call, call.eg); }

static bool summontg(const Call& call) {
  Group summoned = summoned_by_opponent(call);
  return call.IsProbe() ? !summoned.empty() : declare(call, summoned);
}

static void summonop(const Call& call) { destroy_and_damage(call, summoned_by_opponent(call)); }

static bool punishing_turn(const Call& call) {
  return Duel::IsTurnPlayer(call.Opponent()) && call.rp != call.tp;
}

// The Set or turned cards are kept as the event leaves them: one that has moved on since is a new
// card, which was not Set or turned then.
static bool setcon(const Call& call) {
  return punishing_turn(call) && step::KeepEventCards(call, [](Card) { return true; });
}

static bool settg(const Call& call) { return call.IsProbe() || declare(call, call.eg); }

// Of several cards Set together, only the first is destroyed, and only while it has not moved on.
static void setop(const Call& call) {
  destroy_and_damage(call, step::KeptEventCards(call, call.eg.GetFirst()));
}

// The turned cards are kept as they turn, as the Set ones are; whether one is still face-down is
// asked of it as it is now.
static Group turned_face_down(const Call& call) {
  return step::KeptEventCards(call, call.eg).Filter(&Card::IsFacedown);
}

static bool postg(const Call& call) {
  Group turned = turned_face_down(call);
  return call.IsProbe() ? !turned.empty() : declare(call, turned);
}

static void posop(const Call& call) { destroy_and_damage(call, turned_face_down(call)); }

static Effect punishment(Card c, EventCode event) {
  return OptionalTrigger(c, LOCATION_MZONE, event)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetCountLimit(1, {}, EFFECT_COUNT_CODE_SINGLE);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(Cost::ToGrave(Yours(LOCATION_HAND)))
      .Does(action::DestroyTarget(Theirs(LOCATION_ONFIELD)))
      .Register();

  for (EventCode event : {EVENT_SUMMON_SUCCESS, EVENT_SPSUMMON_SUCCESS}) {
    punishment(c, event)
        .SetDescription(aux::Stringid(id, 1))
        .SetCondition(summoncon)
        .SetTarget(summontg)
        .SetOperation(summonop)
        .Register();
  }
  for (EventCode event : {EVENT_MSET, EVENT_SSET}) {
    punishment(c, event)
        .SetDescription(aux::Stringid(id, 2))
        .SetCondition(setcon)
        .SetTarget(settg)
        .SetOperation(setop)
        .Register();
  }
  punishment(c, EVENT_CHANGE_POS)
      .SetDescription(aux::Stringid(id, 2))
      .SetCondition(setcon)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16898077
