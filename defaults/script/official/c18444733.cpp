// The activation of a Thunder monster's effect cannot be negated. Once per turn, if a Thunder
// Dragon monster is Normal or Special Summoned to your field: you can banish 1 Thunder monster from
// your Deck, then target 1 Spell or Trap on the field; destroy it.
#include "families/thunder_dragon.h"

namespace c18444733 {

constexpr Passcode id = 18444733;

static bool guarded(Effect, int link) {
  Effect activated = Duel::GetChainInfo(link).triggering_effect;
  return activated && activated.IsMonsterEffect() && activated.GetHandler().IsRace(RACE_THUNDER);
}

static bool descon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsFaceup() && thunder_dragon::Is(c) && c.IsControler(tp);
  });
}

static Query banished(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return thunder_dragon::IsThunder(c) && c.IsAbleToRemove();
  });
}

static Query spells_traps() { return Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap); }

static bool destg(const Call& call) {
  if (call.chkc) return spells_traps().Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(banished(call.tp)) &&
           Duel::IsExistingTarget(spells_traps());
  }
  Group targets = step::Target(call.tp, HINTMSG_DESTROY, spells_traps());
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets));
  return true;
}

static void desop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_REMOVE, banished(call.tp));
  if (!card || Duel::Remove(card, POS_FACEUP, REASON_EFFECT) == 0 ||
      !card.IsLocation(LOCATION_REMOVED)) {
    return;
  }
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_INACTIVATE)
      .SetTargetRange(Side::You)
      .SetValue(guarded)
      .Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {}, EFFECT_COUNT_CODE_SINGLE)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  aux::DoubleSnareValidity(c, LOCATION_SZONE);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_THUNDER_DRAGON}};
}

}  // namespace c18444733
