// 1 Tuner + 1+ non-Tuner monsters. You can only control 1 face-up card of this name. If this card
// is Special Summoned from the Graveyard: monsters you control cannot be destroyed by battle this
// turn. If a face-up Level 5 Synchro Monster you control is destroyed by battle, or by your
// opponent's card effect, while this card is in your Graveyard: you can banish 1 Zombie monster
// from your Graveyard, except this card; Special Summon this card. You can use each effect of this
// card's name only once per turn.
#include "families/mayakashi.h"

namespace c30607616 {

constexpr Passcode id = 30607616;

static bool guardcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_GRAVE); }

static void guardop(const Call& call) {
  FieldEffect(call.Handler(), EFFECT_INDESTRUCTABLE_BATTLE)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetValue(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static bool fallen_synchro(const Call& call) {
  Card self = call.Handler();
  if (call.eg.IsContains(self)) return false;
  Player tp = call.tp;
  return call.eg.IsExists([tp](Card c) {
    return c.IsPreviousPosition(POS_FACEUP) && c.IsPreviousControler(tp) &&
           (c.GetPreviousTypeOnField() & TYPE_SYNCHRO) && c.GetOriginalLevel() == 5 &&
           (c.IsReason(REASON_BATTLE) ||
            (c.IsReason(REASON_EFFECT) && c.GetReasonPlayer() == tp.Opponent()));
  });
}

static Query zombies(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Except(call.Handler()).Where([](Card c) {
    return c.IsMonster() && c.IsRace(RACE_ZOMBIE) && c.IsAbleToRemove();
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::CanSummonSelf(call) && Duel::IsExistingMatchingCard(zombies(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static void spop(const Call& call) {
  Card zombie = step::SelectOne(call.tp, HINTMSG_REMOVE, step::GraveGuarded(call, zombies(call)));
  if (!zombie || Duel::Remove(zombie, POS_FACEUP, REASON_EFFECT) == 0) return;
  step::SummonSelf(call);
}

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);
  Synchro::AddProcedure(c);
  c.EnableReviveLimit();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(guardcon)
      .SetOperation(guardop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(fallen_synchro)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30607616
