// 1 Fish Tuner + 1 or more non-Tuners. At the start of the Damage Step, if this card battles an
// opponent's monster: you can banish that monster. In the opponent's Standby Phase: you can banish
// this card, then, if all the materials of its Synchro Summon are in your Graveyard, you can
// Special Summon them, but they are banished when they leave the field. Each once per turn by name.
#include "card_script.h"

namespace c2405631 {

constexpr Passcode id = 2405631;

// The opponent's monster that this card battles, while both are still in the battle: one that an
// earlier link's cost moved on is no longer that monster, and once this card has left the field,
// even to come back, it battles nothing.
static Card opposing_fighter(const Call& call) {
  Card c = call.Handler();
  Card foe = c.GetBattleTarget();
  return c.IsRelateToBattle() && foe && foe.IsRelateToBattle() && foe.IsControler(call.Opponent())
             ? foe
             : Card();
}

static bool rmtg(const Call& call) {
  Card foe = opposing_fighter(call);
  if (call.IsProbe()) return foe && foe.IsAbleToRemove();
  return step::Declare(call, CATEGORY_REMOVE, TheCards(foe));
}

static void rmop(const Call& call) {
  if (Card foe = opposing_fighter(call)) Duel::Remove(foe, POS_FACEUP, REASON_EFFECT);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsAbleToRemove();
  step::DeclareSelf(call, CATEGORY_REMOVE, PLAYER_0);
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  return true;
}

static bool can_revive_all(const Call& call, const Group& materials) {
  Filter revivable = aux::NecroValleyFilter([&call](Card c) {
    return c.IsControler(call.tp) && c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_SYNCHRO) &&
           c.IsReason(REASON_MATERIAL) && c.IsReasonCard(call.Handler()) &&
           c.IsCanBeSpecialSummoned(call.e, call.tp);
  });
  return !materials.empty() && !Duel::IsPlayerAffectedByEffect(call.tp, CARD_BLUEEYES_SPIRIT) &&
         step::HasRoom(call.tp, materials.size()) &&
         materials.FilterCount(revivable) == materials.size();
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Group materials = c.GetMaterial().Clone();
  SummonType summoned = c.GetSummonType();
  if (Duel::Remove(c, POS_FACEUP, REASON_EFFECT) == 0 || summoned != SUMMON_TYPE_SYNCHRO) return;
  if (!can_revive_all(call, materials) || !step::AskFollowUp(call.tp, aux::Stringid(id, 2))) return;
  if (Duel::SpecialSummon(materials, call.tp) != materials.size()) return;
  for (Card monster : materials)
    step::BanishOnLeaving(c, monster).AddProperty(EFFECT_FLAG_IGNORE_IMMUNE);
}

static void initial_effect(Card c) {
  // No revive limit: an effect may Special Summon it even if it never was Synchro Summoned.
  Synchro::AddProcedure(c, {.tuner = material::OfRace(RACE_FISH)});

  OptionalTrigger(c, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetCountLimit(1, id)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_REMOVE | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCondition([](const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); })
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2405631
