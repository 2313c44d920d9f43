// 27126980 + 1 Gem-Knight monster. Must be Fusion Summoned from the Extra Deck. If this card is
// sent from the field to the Graveyard: target 1 card your opponent controls; return it to the
// hand. At the end of the Battle Phase, if this card attacked: change it to Defense Position.
#include "families/gem.h"

namespace c13108445 {

constexpr Passcode id = 13108445;
constexpr Passcode kPartner = 27126980;

static bool thcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static Query opposing_cards(const Call& call) {
  return Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsAbleToHand);
}

static bool thtg(const Call& call) {
  if (call.chkc) return opposing_cards(call).Matches(call.chkc);
  if (call.IsProbe()) return true;
  Group targets;
  if (Duel::IsExistingTarget(opposing_cards(call), 1)) {
    targets = step::Target(call.tp, HINTMSG_RTOHAND, opposing_cards(call));
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(targets));
  return true;
}

static bool poscon(const Call& call) { return call.Handler().GetAttackedCount() > 0; }

static void posop(const Call& call) {
  Card c = call.Handler();
  if (c.IsAttackPos()) Duel::ChangePosition(c, POS_FACEUP_DEFENSE);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kPartner, material::OfArchetype(SET_GEM_KNIGHT)}, {.substitutes = false});

  gem::AddFusionOnlyRule(c);

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_PHASE | PHASE_BATTLE)
      .SetCountLimit(1)
      .SetCondition(poscon)
      .SetOperation(posop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_GEM_KNIGHT},
          .material_setcode = {SET_GEM, SET_GEM_KNIGHT}};
}

}  // namespace c13108445
