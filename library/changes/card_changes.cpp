// The members of Card that put a lasting change or a summoning condition on it.
#include "auxiliary.h"
#include "makers.h"

namespace {

// A change lasts while the card stays face-up on the field, unless a reset is given. It is done
// once made: a later negation of its card, or of its source, ends it only when the reset names
// RESET_DISABLE, and never holds it back.
ResetFlags ResetOrUsual(ResetFlags reset) {
  return reset != RESET_NONE ? reset : RESET_EVENT | RESETS_STANDARD;
}

int Update(Card card, EffectCode code, int (Card::*read)() const, int amount, ResetFlags reset,
           Card source) {
  int before = (card.*read)();
  EffectFlag own = card == source ? EFFECT_FLAG_COPY_INHERIT : EFFECT_FLAG_NONE;
  SingleEffect(source, code)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | own)
      .SetValue(amount)
      .SetReset(ResetOrUsual(reset))
      .RegisterOn(card);
  return (card.*read)() - before;
}

Effect AddRule(Card card, EffectCode code, Callback value = {}) {
  return SingleEffect(card, code)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(value)
      .Register();
}

// For a card that has them all, any one is a change.
template <class Bits>
Bits OtherThan(Bits held, Bits all) {
  return all & ~held ? all & ~held : all;
}

}  // namespace

int Card::UpdateAttack(int amount, ResetFlags reset, Card source) const {
  return Update(*this, EFFECT_UPDATE_ATTACK, &Card::GetAttack, amount, reset, source);
}

int Card::UpdateDefense(int amount, ResetFlags reset, Card source) const {
  return Update(*this, EFFECT_UPDATE_DEFENSE, &Card::GetDefense, amount, reset, source);
}

int Card::UpdateLevel(int amount, ResetFlags reset, Card source) const {
  return Update(*this, EFFECT_UPDATE_LEVEL, &Card::GetLevel, amount, reset, source);
}

int Card::UpdateRank(int amount, ResetFlags reset, Card source) const {
  return Update(*this, EFFECT_UPDATE_RANK, &Card::GetRank, amount, reset, source);
}

int Card::UpdateScale(int amount, ResetFlags reset, Card source) const {
  Update(*this, EFFECT_UPDATE_RSCALE, &Card::GetRightScale, amount, reset, source);
  return Update(*this, EFFECT_UPDATE_LSCALE, &Card::GetLeftScale, amount, reset, source);
}

int Card::UpdateAttack(int amount, ResetFlags reset) const {
  return UpdateAttack(amount, reset, *this);
}

int Card::UpdateDefense(int amount, ResetFlags reset) const {
  return UpdateDefense(amount, reset, *this);
}

int Card::UpdateLevel(int amount, ResetFlags reset) const {
  return UpdateLevel(amount, reset, *this);
}

int Card::UpdateRank(int amount, ResetFlags reset) const {
  return UpdateRank(amount, reset, *this);
}

int Card::UpdateScale(int amount, ResetFlags reset) const {
  return UpdateScale(amount, reset, *this);
}

void Card::NegateEffects(Card source, ResetFlags reset, bool spells_and_traps,
                         int reset_count) const {
  Duel::NegateRelatedChain(*this, RESET_TURN_SET);
  Effect negation = SingleEffect(source, EFFECT_DISABLE)
                        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                        .SetReset(RESET_EVENT | RESETS_STANDARD | reset, reset_count)
                        .RegisterOn(*this);
  negation.Clone().SetCode(EFFECT_DISABLE_EFFECT).SetValue(RESET_TURN_SET).RegisterOn(*this);
  if (spells_and_traps && IsType(TYPE_TRAPMONSTER)) {
    negation.Clone().SetCode(EFFECT_DISABLE_TRAPMONSTER).RegisterOn(*this);
  }
}

void Card::AddSetcodesRule(AnyOf<Archetype> archetypes) const {
  for (Archetype archetype : archetypes) AddRule(*this, EFFECT_ADD_SETCODE, archetype);
}

Attribute Card::AnnounceAnotherAttribute(Player player) const {
  Duel::Hint(HINT_SELECTMSG, player, HINTMSG_ATTRIBUTE);
  return Duel::AnnounceAttribute(player, 1, OtherThan(GetAttribute(), ATTRIBUTE_ALL));
}

Race Card::AnnounceAnotherRace(Player player) const {
  Duel::Hint(HINT_SELECTMSG, player, HINTMSG_RACE);
  return Duel::AnnounceRace(player, 1, OtherThan(GetRace(), RACE_ALL));
}

Effect Card::AddCannotBeNormalSummoned() const {
  AddRule(*this, EFFECT_CANNOT_MSET);
  return AddRule(*this, EFFECT_CANNOT_SUMMON);
}

Effect Card::AddCannotBeSpecialSummoned() const {
  return AddRule(*this, EFFECT_SPSUMMON_CONDITION, false);
}

// It cannot be Normal Summoned or Set. How it may be Special Summoned is left to its revive limit
// and to the summoning conditions that the card registers itself.
Effect Card::AddMustBeSpecialSummoned() const { return AddCannotBeNormalSummoned(); }

Effect Card::AddMustBeSpecialSummonedByCardEffect() const {
  return AddRule(*this, EFFECT_SPSUMMON_CONDITION, [](Effect, Effect summoning) {
    return summoning && summoning.IsHasType(EFFECT_TYPE_ACTIONS);
  });
}

Effect Card::AddMustBeFusionSummoned() const {
  return AddRule(*this, EFFECT_SPSUMMON_CONDITION, aux::fuslimit);
}

Effect Card::AddMustFirstBeFusionSummoned() const {
  return AddRule(*this, EFFECT_SPSUMMON_CONDITION,
                 [](Effect e, Effect summoning, Player player, SummonType type) {
                   return e.GetHandler().IsStatus(STATUS_PROC_COMPLETE) ||
                          aux::fuslimit(e, summoning, player, type);
                 });
}

Effect Card::AddMustBeRitualSummoned() const {
  return AddRule(*this, EFFECT_SPSUMMON_CONDITION, aux::ritlimit);
}
