// Neither monster is destroyed when this card battles. In either turn: Tribute this card to Special
// Summon from the Deck a monster of another name that lists the Fusion Spell it names. When the
// opponent activates a monster effect on the field while you control the Fusion Monster it names:
// banish this card from the field or Graveyard to negate that effect. Each once per turn by name.
#include "card_script.h"

namespace c28954097 {

constexpr Passcode id = 28954097;

static bool indtg(Effect e, Card monster) {
  return monster == e.GetHandler() || monster == e.GetHandler().GetBattleTarget();
}

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where([](Card c) { return c.ListsCode(CARD_CHIMERA_FUSION) && !c.IsCode(id); })
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetMZoneCount(call.tp, call.Handler()) > 0 &&
           Duel::IsExistingMatchingCard(summonable(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) { step::SummonOne(call, summonable(call)); }

static bool cfilter(Card c) { return c.IsFaceup() && c.IsCode(CARD_CHIMERA_MYTHICAL_BEAST); }

static bool negcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where(cfilter)) &&
         call.rp == call.Opponent() && call.re.IsMonsterEffect() &&
         call.re.GetActivateLocation() == LOCATION_MZONE;
}

static bool negtg(const Call& call) {
  if (!call.IsProbe()) Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(call.eg));
  return true;
}

static void negop(const Call& call) { Duel::NegateEffect(call.ev); }

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(indtg)
      .SetValue(1)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfTribute)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Quick(c, LOCATION_MZONE | LOCATION_GRAVE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DISABLE)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id, CARD_CHIMERA_MYTHICAL_BEAST, CARD_CHIMERA_FUSION}};
}

}  // namespace c28954097
