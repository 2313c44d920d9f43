// 1 Level 7 Red-Eyes monster + 1 Level 6 Dragon monster. If this card is Fusion Summoned: you can
// send 1 Red-Eyes card from your hand or Deck to the Graveyard, and if you do, inflict damage to
// your opponent equal to half its original ATK. If this card in the Monster Zone is sent to the
// Graveyard: you can target 1 Normal Monster in your Graveyard; Special Summon it.
#include "families/red_eyes.h"

namespace c30086349 {

constexpr Passcode id = 30086349;

static bool level7_red_eyes(Card m, const AsMaterial& as) {
  return m.IsSetCard(SET_RED_EYES, as) && m.GetLevel() == 7;
}

static bool level6_dragon(Card m, const AsMaterial& as) {
  return m.IsRace(RACE_DRAGON, as) && m.GetLevel() == 6;
}

static Query sent(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where([fusion = call.Handler(), tp = call.tp](Card m) {
        return m.IsSetCard(SET_RED_EYES,
                           {.summoned = fusion, .type = SUMMON_TYPE_FUSION, .player = tp}) &&
               m.GetBaseAttack() > 0 && m.IsAbleToGrave();
      });
}

static bool damcon(const Call& call) { return call.Handler().IsFusionSummoned(); }

static bool damtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(sent(call));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 0));
  return true;
}

static void damop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sent(call));
  if (card && Duel::SendtoGrave(card, REASON_EFFECT) != 0 && card.IsLocation(LOCATION_GRAVE)) {
    Duel::Damage(call.Opponent(), Half(card.GetBaseAttack()), REASON_EFFECT);
  }
}

static bool spcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_MZONE); }

static bool is_normal(Card m) { return m.IsType(TYPE_NORMAL); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {level7_red_eyes, level6_dragon});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE | CATEGORY_DECKDES)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, is_normal)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .material_setcode = {SET_RED_EYES}};
}

}  // namespace c30086349
